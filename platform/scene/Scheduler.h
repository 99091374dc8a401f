#pragma once

#include <list>
#include <map>
#include <optional>

#include "scene/Component.h"

namespace arshow {

/// The world's waiting work: routines, which are asked every frame, and timed calls, which cost nothing until
/// they are due.
class Scheduler {
public:
    static double DueIn(float seconds);
    static bool IsDue(double time);

    void Start(Component& owner, Routine routine);
    void CallAfter(Owner owner, float seconds, Action call, std::optional<float> period);

    void ResumeRoutines();
    void MakeDueCalls();

    /// Must come before components are freed, because a routine's locals may point at its component.
    void DropEndedRoutines();
    void DropEndedCalls();

private:
    struct Task {
        bool HasEnded() const;
        void Resume();

        Routine routine;
        Ref<Component> owner;
        unsigned timesHidden;
        int lastFrame = 0;
        bool failed = false;
    };

    struct TimedCall {
        Owner owner;
        Action call;
        std::optional<float> period;
    };

    std::list<Task> tasks;
    std::multimap<double, TimedCall> calls;
};

}  // namespace arshow

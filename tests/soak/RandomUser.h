#pragma once

#include "desktop/Actor.h"
#include "soak/Deck.h"

namespace arshow::soak {

/// Someone in the sample's gallery who does whatever comes to mind, but mostly to things that are there.
class RandomUser {
public:
    RandomUser(Actor& actor, std::uint32_t seed) : actor(actor), dice(seed) {}

    /// Goes where the task's show is to be found.
    void Seek(const Task& task);
    /// Does one thing. It may leave a finger down, or the application paused, for whatever comes next.
    void Act(const Task& task);
    /// Resumes the application and lifts the finger.
    void LetGo();

private:
    void Tap();
    void Drag();
    void Circle();
    void Pinch();
    void Hold();
    void HitKey();
    void Write();
    void Stroll();
    void TurnAway();
    void Pause();
    void Linger();

    /// A place on a collider or a control, if one is on the screen; now and then any place at all.
    Vector2 PickPoint();
    Vector2 Near(Vector2 point);
    /// A single frame as often as not.
    float PickSeconds(float most);

    Actor& actor;
    Dice dice;
    bool holding = false;
};

}  // namespace arshow::soak

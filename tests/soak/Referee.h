#pragma once

#include <map>

#include "desktop/Mailbox.h"

namespace arshow::soak {

/// Hears what the player tells its host, and notes whatever a host must never hear.
class Referee {
public:
    explicit Referee(Mailbox& mailbox);
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;
    ~Referee();

    bool IsReady(const std::string& taskID) const;
    bool HasEnded(const std::string& taskID) const;
    void Fault(const std::string& what);

    int Faults() const { return faults; }
    /// How often each status word and each other method has come.
    const std::map<std::string, int>& Heard() const { return heard; }

private:
    enum class Stage { Ready, Ended };

    void Hear(const Message& message);

    Mailbox& mailbox;
    std::map<std::string, Stage> stages;
    std::map<std::string, int> heard;
    int faults = 0;
};

}  // namespace arshow::soak

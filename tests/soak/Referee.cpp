/*
 * Follows each task from ready to ended by listening to the mailbox, and counts as a fault an
 * error message, a second readiness or a second ending. The constructor hooks into the mailbox and
 * the destructor unhooks, so the mailbox must outlive the referee.
 */
#include "soak/Referee.h"

#include <set>

#include "bridge/Commander.h"

namespace arshow::soak {
namespace {

const std::set<std::string> kEndings = {"UNITY_BACK",   "UNITY_GOODGAME_BACK", "UNITY_GAMEFAILED_BACK",
                                        "UNITY_BROKEN", "U3d_CheckDevice",     "U3d_MapData"};

/// Messages do not name their task, and an ending may come after the host has sent the next command.
std::string CurrentTask() { return CurrentCommand().taskID.value_or(""); }

}  // namespace

Referee::Referee(Mailbox& mailbox) : mailbox(mailbox) {
    // The handler keeps `this`, so a copy of the referee would hear nothing, and its destructor
    // would silence the first one.
    mailbox.onMessage = [this](const Message& message) { Hear(message); };
}

Referee::~Referee() { mailbox.onMessage = {}; }

bool Referee::IsReady(const std::string& taskID) const {
    return stages.contains(taskID) && !HasEnded(taskID);
}

bool Referee::HasEnded(const std::string& taskID) const {
    return stages.contains(taskID) && stages.at(taskID) == Stage::Ended;
}

void Referee::Fault(const std::string& what) {
    ++faults;
    fmt::print("FAULT in task {}: {}\n", CurrentTask(), what);
}

void Referee::Hear(const Message& message) {
    const std::string& word = message.method == "U3d_SendMsg" ? message.value : message.method;
    const std::string task = CurrentTask();
    ++heard[word];

    if (word == "U3d_ErrorData") Fault(message.value);
    // emplace() changes nothing if the task has a stage already, so Ended is not turned back into
    // Ready.
    if (word == "UNITY_LOADFINISH" && !stages.emplace(task, Stage::Ready).second) {
        Fault("it is ready once more, or after its ending");
    }
    if (kEndings.contains(word)) {
        if (HasEnded(task)) Fault("it has a second ending, " + word);
        stages[task] = Stage::Ended;
    }
}

}  // namespace arshow::soak

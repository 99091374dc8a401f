#pragma once

#include "fuzz/targets/Dice.h"
#include "kit/Play.h"

namespace arshow::fuzz {

/// A player on a tiny screen, with a user who gets through any task in a few frames.
class Stage {
public:
    Stage();

    /// Takes the command, has every object of its show shown, touches some, lets time pass and ends the task.
    /// Tells whether the task became ready. Throws when the task does not end, or leaves objects behind.
    bool Perform(const std::string& command, unsigned seed);

    /// The player that the next command goes to.
    Play& Next();
    /// The player, idle, for a use of its own that counts as a command.
    Play& Idle();

private:
    bool Load(const std::string& command);
    void ShowAll();
    void Fiddle(Dice& dice);
    void EndTask();

    std::optional<Play> play;
    int commands = 0;
};

/// A sample's command that shows its assets on the floor, which takes far less time than finding a picture.
Json OnTheFloor(Json command);

}  // namespace arshow::fuzz

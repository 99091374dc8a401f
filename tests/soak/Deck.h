#pragma once

#include "bridge/JsonFormate.h"
#include "bridge/Modes.h"
#include "core/Dice.h"

namespace arshow::soak {

struct Task {
    /// The sample that the command comes from.
    std::string sample;
    Mode mode;
    JsonFormate command;
};

/// Deals the sample's commands, each in every mode that can run it: as it is, for collecting, and as the "M"
/// twin of either. First comes one task for each mode, then one for each sample left, then any.
class Deck {
public:
    /// Throws when a mode has no command.
    explicit Deck(std::uint32_t seed);

    /// With a task id of its own, and the language and options left to chance.
    Task Deal();

private:
    Dice dice;
    std::vector<Task> tasks;
    std::vector<Task> opening;
    std::size_t dealt = 0;
};

}  // namespace arshow::soak

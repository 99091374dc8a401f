/*
 * Builds the tasks for a soak run by pairing each sample command with the modes that can run it.
 * The constructor also draws an opening that covers each mode, and each sample in the mode it was
 * written for; Deal() hands that out before it picks at random. All draws come from one set of
 * dice, so their order decides the run.
 */
#include "soak/Deck.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/Error.h"
#include "kit/Play.h"

namespace arshow::soak {
namespace {

// The set sorts the names, as a directory lists its files in no fixed order and a seed can only
// repeat its run on the same list.
std::set<std::string> SampleNames() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(SamplePath("commands"))) {
        names.insert(file.path().stem());
    }
    return names;
}

bool CanRun(const Mode& mode, const JsonFormate& command) {
    return std::ranges::any_of(std::array{"", "M", "Collect", "CollectM"},
                               [&](const char* suffix) { return mode.name == command.scanMode + suffix; });
}

}  // namespace

Deck::Deck(std::uint32_t seed) : dice(seed) {
    const auto samples = SampleNames();
    for (const std::string& sample : samples) {
        const auto command = ReadRecord<JsonFormate>(SampleCommand(sample), sample);
        for (const Mode& mode : Modes()) {
            if (CanRun(mode, command)) tasks.push_back({sample, mode, command});
        }
    }

    const auto openWith = [this](std::string_view what, auto fits) {
        std::vector<Task> fitting;
        std::ranges::copy_if(tasks, std::back_inserter(fitting), fits);
        if (fitting.empty()) throw Error("No command runs {}", what);
        opening.push_back(dice.Pick(fitting));
    };
    for (const Mode& mode : Modes()) {
        openWith(mode.name, [&](const Task& task) { return task.mode.name == mode.name; });
    }
    // A sample already in the opening counts only if it came up in the mode it was written for.
    for (const std::string& sample : samples) {
        const auto asWritten = [&](const Task& task) {
            return task.sample == sample && task.mode.name == task.command.scanMode;
        };
        if (std::ranges::none_of(opening, asWritten)) openWith(sample, asWritten);
    }
}

Task Deck::Deal() {
    Task task = dealt < opening.size() ? opening[dealt] : dice.Pick(tasks);
    // Counts up after the opening has been indexed, so the ids start at "1".
    task.command.taskID = std::to_string(++dealt);
    task.command.scanMode = task.mode.name;
    task.command.lang = dice.Pick(EnumNames(Language()));
    task.command.useCapture = dice.Chance(0.2f);
    task.command.addLight = dice.Chance(0.3f);
    return task;
}

}  // namespace arshow::soak

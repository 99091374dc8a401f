#include "bridge/Commander.h"
#include "core/Error.h"
#include "fuzz/targets/JsonMutator.h"
#include "fuzz/targets/Stage.h"
#include "fuzz/targets/Target.h"

namespace arshow::fuzz {
namespace {

/// The input is the text that the host sends. The route is the sample. Every input is read as a command; one
/// in `playOneIn` of those that are taken is then played by the whole player.
class CommandTarget final : public Target {
public:
    Inputs Seeds() const override {
        Inputs seeds = FilesIn(SamplePath("commands"));
        // A few are enough to find the poster with.
        for (auto& [name, text] : seeds) {
            const Json command = Json::parse(text);
            if (command["scanMode"] == "ImageTrack" && !name.starts_with("image"))
                text = OnTheFloor(command).dump();
        }
        return seeds;
    }

    bool Run(const std::string& input) override {
        // A command that its reader refuses changes nothing in the player.
        try {
            ReadCommand(input);
        } catch (const Error&) {
            return false;
        }
        return !Plays(input) || stage.Perform(input, input.size());
    }

    std::optional<std::string> Mutate(const std::string& input, Dice& dice, ByteMutator) override {
        if (!mutator) Learn();
        auto command = ObjectIn(input);
        if (!command) return {};
        mutator->Mutate(*command, dice);
        return command->dump();
    }

private:
    void Learn() {
        mutator.emplace();
        for (const Inputs& inputs : {FilesIn(SamplePath("commands")), KeptInputs("command")}) {
            for (const auto& [name, text] : inputs) mutator->Learn(ObjectIn(text).value_or(Json()));
        }
    }

    Stage stage;
    std::optional<JsonMutator> mutator;
};

}  // namespace

std::unique_ptr<Target> MakeCommandTarget() { return std::make_unique<CommandTarget>(); }

}  // namespace arshow::fuzz

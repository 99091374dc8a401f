#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "fuzz/targets/Dice.h"

namespace arshow::fuzz {

/// By name.
using Inputs = std::map<std::string, std::string>;
/// Changes bytes without regard to their format.
using ByteMutator = std::string (*)(std::string bytes);

/// One kind of input from outside, and all that the player does with it.
class Target {
public:
    virtual ~Target() = default;

    /// Sound inputs, made of the sample.
    virtual Inputs Seeds() const = 0;
    /// Whether the input was taken and used to the end. Whatever it holds, this returns: a crash, a hang, a
    /// sanitizer's report or an exception is a fault.
    virtual bool Run(const std::string& input) = 0;
    /// Changes what the input says and keeps its format sound; nothing when it is not sound any more.
    virtual std::optional<std::string> Mutate(const std::string& input, Dice& dice,
                                              ByteMutator mutateBytes) = 0;

    /// Of the inputs that the readers take, one in this many is then played by the whole player, chosen by
    /// the input itself so that it is chosen again when the input is replayed alone. A replay plays them all.
    std::size_t playOneIn = 1;
    /// Has this input played whenever the readers take it, as a seed should be.
    void AlwaysPlay(const std::string& input) { alwaysPlayed.insert(std::hash<std::string>()(input)); }

protected:
    bool Plays(const std::string& input) const;

private:
    std::set<std::size_t> alwaysPlayed;
};

std::unique_ptr<Target> MakeCommandTarget();
std::unique_ptr<Target> MakeBundleTarget();
std::unique_ptr<Target> MakeGltfTarget();
std::unique_ptr<Target> MakeMapTarget();
/// Null for an unknown name.
std::unique_ptr<Target> MakeTarget(const std::string& name);

/// The files in and below a folder, by their paths from it; of one extension, if that is given.
Inputs FilesIn(const std::string& folder, const std::string& extension = "");
/// The files of inputs/NAME/: those that once failed, and those written to reach what the sample does not.
Inputs KeptInputs(const std::string& targetName);

}  // namespace arshow::fuzz

#include <gtest/gtest.h>

#include "fuzz/targets/Target.h"

namespace arshow::fuzz {
namespace {

class Replay : public testing::TestWithParam<std::string> {
protected:
    const std::unique_ptr<Target> target = MakeTarget(GetParam());
};

// A seed that is turned away at the door would leave all behind it unfuzzed.
TEST_P(Replay, SeedsGetAllTheWay) {
    const Inputs seeds = target->Seeds();
    ASSERT_FALSE(seeds.empty());
    for (const auto& [name, seed] : seeds) EXPECT_TRUE(target->Run(seed)) << name;
}

TEST_P(Replay, HostileInputsLeaveTheNextOneWorking) {
    for (const auto& [name, input] : KeptInputs(GetParam())) EXPECT_NO_THROW(target->Run(input)) << name;
    EXPECT_TRUE(target->Run(target->Seeds().begin()->second));
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay, testing::Values("command", "bundle", "gltf", "map"),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace arshow::fuzz

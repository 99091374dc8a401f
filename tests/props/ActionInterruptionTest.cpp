/*
 * Puts the action props into one scene, cuts them off in mid-action and checks that no error
 * follows. Each ending supplies the interruption and says whether the props survive it. Survivors
 * must be back at rest and work again; otherwise the objects held from before must be gone.
 */
#include "props/ActionPlay.h"

namespace arshow {
namespace {

struct Ending {
    const char* name;
    void (*interrupt)(ActionPlay& play);
    /// The props are still there afterwards.
    bool goesOn;
};

const Ending kEndings[] = {
    {"LostTarget", [](ActionPlay& play) { play.LoseAndFindPoster(); }, true},
    {"Back", [](ActionPlay& play) { play.Tap("Canvas/Back"); }, false},
    {"NewCommand", [](ActionPlay& play) { play.Start(SampleCommand("plane")); }, false}};

class ActionInterruption : public testing::TestWithParam<Ending> {};

TEST_P(ActionInterruption, InTheMiddleOfEverythingLeavesNothingBroken) {
    const std::string inHand = R"("position": "0,0.4,-1.2")";
    ActionPlay play;
    play.Show({{"Hammer", R"("position": "0,0.3,-0.5", "rotation": "40,-25.62,0")"},
               {"Leaf", inHand},
               {"Bow", inHand},
               {"LongbowShoot", inHand},
               {"BowController", inHand},
               {"Geyser"},
               {"FireTower"},
               {"Torch", R"("position": "0,1,0")"},
               {"Windmill"},
               {"AttackMonster"},
               {"GlobleManager"},
               {"UIEraserTexture", R"("position": "0,0,-0.7")"}});
    // Arrows and a gust are in flight, the monster flinches, and the next swings and draws have just begun.
    play.Shoot(0.4f);
    play.Wait(0.1f);
    play.Press(ActionPlay::kMiddle);
    const auto hammer = play.Object("Hammer");
    const auto gust = play.Object("Gust");
    const auto arrow = play.Object("BowArrow");

    GetParam().interrupt(play);
    // The finger has been down since before the interruption, so its release comes after the props
    // were hidden or removed.
    play.Lift();
    play.Wait(0.6f);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
    if (!GetParam().goesOn) {
        // The handles were taken before the interruption and turn false once their objects are
        // destroyed.
        EXPECT_FALSE(hammer || gust || arrow);
        return;
    }
    // The swing is undone: the hammer is back at the 40 degrees it was placed with, and a new
    // swing takes it past 45.
    EXPECT_NEAR(hammer->LocalEulerAngles().x, 40, 0.01f);
    // Counted first because earlier gusts may remain at the top of the scene.
    const auto gusts = ActionPlay::Loose("Gust").size();
    play.Shoot(0.1f);
    EXPECT_GT(hammer->LocalEulerAngles().x, 45);
    EXPECT_GT(ActionPlay::Loose("Gust").size(), gusts);
}

INSTANTIATE_TEST_SUITE_P(ActionProps, ActionInterruption, testing::ValuesIn(kEndings),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace arshow

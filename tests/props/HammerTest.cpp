/*
 * Checks the props that act on one another through colliders: the hammer's blows on a geyser's
 * stones, and the torch that lights a fire tower. The geyser is a small bundle written here, whose
 * stones are set up from a string by GeyserWith and read back in the same notation by StonesOf.
 * The tests then tap or move a prop, let time pass and compare what is shown.
 */
#include "animation/ParticleSystem.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "props/ActionPlay.h"
#include "props/Hammer/Hammer.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const PlacedProp kHammer{"Hammer", R"("position": "0,0,-0.5", "rotation": "40,-25.62,0")"};

/// A sheet that the hammer's head passes right through, on its way down and on its way back. Each "o" is a
/// stone, and each "-" one that is off.
std::string GeyserWith(const std::string& stones) {
    std::vector<std::string> children;
    // A bool is formatted as true or false, which is also its JSON spelling. The doubled braces
    // come out as single ones.
    for (const char stone : stones) children.push_back(fmt::format(R"({{"active": {}}})", stone == 'o'));
    return fmt::format(
        R"({{"components": [{{"type": "Geyser"}}, {{"type": "AudioSource"}}, {{"type": "AudioSource"}},
        {{"type": "BoxCollider", "center": [0, 0, -0.35], "size": [2, 2, 0.001], "isTrigger": true}}],
        "children": [{{"name": "WaterEffect", "active": false}}, {{"name": "Stones", "children": [{}]}}]}})",
        fmt::join(children, ", "));
}

std::string StonesOf(const Play& play) {
    std::string stones;
    // Stones that are off must stay in the string, or the positions would no longer match those
    // given to GeyserWith.
    for (const auto& stone : play.Object("Stones")->Children()) stones += stone->IsActive() ? 'o' : '-';
    return stones;
}

// The first string is the starting state and each later one the state after another blow. A blow
// takes the first three stones that are still on and skips those that are off, so "o-oooo" becomes
// "----oo". A last blow may find fewer than three. In the case "oo-" the stones go too, but
// neither the water nor the button is expected.
TEST(Geyser, LosesThreeStonesABlowAndEruptsWithTheLast) {
    const struct {
        std::vector<std::string> stones;
        bool erupts;
    } cases[] = {
        {{"ooooo", "---oo", "-----"}, true}, {{"o-oooo", "----oo", "------"}, true}, {{"oo-", "---"}, false}};
    for (const auto& [stones, erupts] : cases) {
        SCOPED_TRACE(stones.front());
        ActionPlay play;
        play.AddBundle("Geyser", GeyserWith(stones.front()));
        play.Show({{"Geyser"}, kHammer});
        for (std::size_t blow = 1; blow < stones.size(); ++blow) {
            EXPECT_FALSE(play.IsShown("WaterEffect"));
            play.Tap(ActionPlay::kMiddle);
            play.Wait(0.2f);
            // If this tap counted as a blow, "ooooo" would already be "-----" here instead of
            // "---oo". The head also meets the sheet twice in a swing, which must cost three
            // stones and not six.
            play.Tap(ActionPlay::kMiddle);  // Too early for another swing.
            play.Wait(0.3f);
            EXPECT_EQ(StonesOf(play), stones[blow]);
        }
        EXPECT_EQ(play.IsShown("WaterEffect"), erupts);
        EXPECT_EQ(play.IsShown("Canvas/GoodGame"), erupts);
        EXPECT_THAT(play.Errors(), IsEmpty());
    }
}

TEST(Geyser, WithOneAudioSourceIsReportedOnce) {
    ActionPlay play;
    play.AddBundle("Geyser", R"({"components": [{"type": "Geyser"}, {"type": "AudioSource"}],
                                 "children": [{"name": "WaterEffect"}, {"name": "Stones"}]})");
    play.Show({{"Geyser"}});
    // ElementsAre with a single matcher also fails when the same error is logged again.
    EXPECT_THAT(play.Errors(), ElementsAre(HasSubstr("two AudioSources")));
}

TEST(Hammer, DoesNotSwingForAnOperator) {
    ActionPlay play;
    play.Show({kHammer}, {}, R"("scanMode": "ImageTrackCollect")");
    // Without this check the test could pass with a hammer that was never shown.
    ASSERT_TRUE(play.IsShown("Hammer/Model"));
    play.Tap(ActionPlay::kMiddle);
    EXPECT_FALSE(World::Get().FindComponent<Hammer>()->canWeedOut);
}

TEST(FireTower, IsLitOnlyByAModelAndStaysAsItIsWhenShownAgain) {
    ActionPlay play;
    play.Show({{"FireTower", R"("position": "0,-1,0")"}, {"Torch", R"("position": "2,0,0")"}});
    const auto burns = [&](const std::string& part) {
        return play.Object(part)->Get<ParticleSystem>()->IsPlaying();
    };
    // The pebble has a collider and a body but belongs to no model of the show, so its presence
    // must not light the tower.
    const auto pebble = SceneObject::Create("Pebble");
    pebble->Add<SphereCollider>();
    pebble->Add<RigidBody>()->isKinematic = true;
    play.LoseAndFindPoster();
    EXPECT_FALSE(burns("FireEffect"));

    // The torch began two units to the side. Moving it to the origin brings it to the tower, and
    // the next frames light the fire.
    play.Object("Torch")->SetPosition({});
    play.Wait();
    EXPECT_TRUE(burns("FireEffect"));
    EXPECT_TRUE(play.IsShown("Canvas/GoodGame"));
    // Hiding and showing the tower again must not put the fire out, neither the main effect nor
    // the smoke below it.
    play.LoseAndFindPoster();
    EXPECT_TRUE(burns("FireEffect") && burns("FireEffect/Smoke"));
}

}  // namespace
}  // namespace arshow

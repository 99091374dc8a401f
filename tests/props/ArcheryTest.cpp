/*
 * Shoots bows by holding and lifting a finger, then reads the outcome from the scene: the clip a
 * monster plays, the sound, and where the arrow ended up. The Archery tests use the bow that can
 * beat the monster, the Longbow tests cover arrows that stick, and the CountingSet tests a bow
 * whose arrows are counted by a shared manager. The waits matter, since flight, cries and endings
 * unfold over frames.
 */
#include "props/ActionPlay.h"
#include "props/AttackMonster/ArrowStuck.h"
#include "props/AttackMonster/AttackMonster.h"
#include "props/AttackMonster/Bow.h"
#include "props/AttackMonster/GlobleManager.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Arrows fly towards positive z, so this puts a bow 1.2 in front of the poster at the origin.
const std::string kBeforePoster = R"("position": "0,0,-1.2")";
const std::string kOnPoster = R"("position": "0,-0.42,0")";

std::string ClipOf(const Play& play, const std::string& object) {
    return play.Object(object)->Get<StateMachine>()->CurrentClip()->name;
}

TEST(Archery, ThreeArrowsBeatTheMonsterAndAFourthChangesNothing) {
    ActionPlay play;
    play.Show({{"Bow", kBeforePoster}, {"AttackMonster", kOnPoster}});
    const auto voice = play.Object("AttackMonster")->Get<AudioSource>();
    // The clip that each arrow brings, and whether a cry is heard 0.2 s later. The third hit
    // starts the fall, whose cry comes later, and the fourth leaves the clip as it is.
    const std::pair<const char*, bool> hits[] = {
        {"被攻击1", true}, {"被攻击2", true}, {"被攻击3", false}, {"被攻击3", false}};
    for (const auto& [clip, cries] : hits) {
        play.Shoot(0);
        play.Wait(0.2f);
        EXPECT_EQ(ClipOf(play, "AttackMonster"), clip);
        EXPECT_EQ(voice->IsPlaying(), cries) << clip;
        // A spent arrow is switched off but stays in the scene, so it is still found here.
        EXPECT_FALSE(ActionPlay::Loose("BowArrow").back()->IsActive());
    }
    play.Wait(0.8f);
    EXPECT_TRUE(voice->IsPlaying()) << "the last cry comes part of the way through the fall";
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH"));
    play.Wait(1.5f);
    // The win is reported once, after the fall, although four arrows were shot.
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH", "UNITY_GOODGAME_BACK"));
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(Archery, AnArrowIsAsLoudAsTheDrawAndFliesOnThroughOtherTriggers) {
    ActionPlay play;
    play.Show({{"Bow", kBeforePoster}, {"Torch"}});
    play.Shoot(0.5f);
    // Half a second of drawing gives half the volume.
    EXPECT_NEAR(play.Object("Bow")->Get<AudioSource>()->volume, 0.5f, 0.05f);
    const auto arrow = play.Object("BowArrow");
    EXPECT_EQ(arrow->layer, kShootPrefabLayer);
    play.Wait(0.5f);
    EXPECT_TRUE(arrow->IsActive());
    EXPECT_GT(arrow->Position().z, 1);
}

TEST(Archery, LosingThePosterEndsADrawAndAFlinch) {
    ActionPlay play;
    play.Show({{"Bow", kBeforePoster}, {"AttackMonster", kOnPoster}});
    const Vector3 atRest = play.Object("Bow/Arrow")->LocalPosition();
    play.Press(ActionPlay::kMiddle);
    play.Wait(0.3f);
    // Called directly, so that the flinch starts while the bow is still drawn.
    World::Get().FindComponent<AttackMonster>()->Hurt();
    play.LoseAndFindPoster();
    play.Lift();
    EXPECT_THAT(ActionPlay::Loose("BowArrow"), IsEmpty());
    EXPECT_NEAR(play.Object("Bow/Arrow")->LocalPosition().z, atRest.z, 0.001f);
    EXPECT_EQ(ClipOf(play, "AttackMonster"), "Idle");
}

TEST(Longbow, ItsArrowsStickAtAnySpeedAndDistance) {
    ActionPlay play;
    play.Show({{"LongbowShoot", kBeforePoster}, {"Butt"}});
    // Seconds of drawing and the z from which the bow shoots. Both vary, while the depth at which
    // the arrow stops must not.
    const std::pair<float, float> shots[] = {{0.5f, -1.2f}, {1, -1.2f}, {1, -1.45f}, {0.8f, -0.5f}};
    for (const auto& [seconds, from] : shots) {
        play.Object("LongbowShoot")->SetPosition({0, 0.1f, from});
        play.Shoot(seconds);
        play.Wait(0.3f);
        // A stuck arrow becomes a child of the butt and so is no longer among the roots.
        const auto arrow = play.Object("Butt")->Children().back();
        EXPECT_THAT(ActionPlay::Loose("LongArrow"), IsEmpty()) << seconds << " from " << from;
        EXPECT_NEAR(arrow->Position().z, -0.1f, 0.02f);
        EXPECT_GT(arrow->Forward().z, 0.9f);
    }
}

TEST(Longbow, AnArrowThatCollidesSticksUnlessItIsSlowOrMetThePlayer) {
    const struct {
        float speed;
        const char* tag;
        bool sticks;
    } cases[] = {{20, "", true}, {4, "", false}, {20, "Player", false}};
    ActionPlay play;
    // Rays pass through this layer, so only the collision can tell.
    play.AddBundle("Wall", R"({"layer": 2, "components": [{"type": "BoxCollider", "size": [9, 9, 0.1]}]})");
    play.Show({{"Wall"}});
    for (const auto& [speed, tag, sticks] : cases) {
        play.Object("Wall")->tag = tag;
        const auto arrow = SceneObject::Create("Arrow");
        arrow->SetPosition({0, 0, -1});
        arrow->Add<BoxCollider>()->size = Vector3(0.05f);
        arrow->Add<AudioSource>();
        arrow->Add<RigidBody>()->AddImpulse(kForward * speed);
        arrow->Add<ArrowStuck>();
        // Even the slow arrow covers about 4 * 0.4 = 1.6 units in this time, more than the 1 unit
        // to the wall, so it does collide.
        play.Wait(0.4f);
        EXPECT_EQ(arrow->Parent() == play.Object("Wall"), sticks) << speed << tag;
        arrow->Destroy();
    }
}

TEST(CountingSet, TheFirstThreeArrowsEachBringAnAttack) {
    ActionPlay play;
    play.Show({{"BowController", kBeforePoster}, {"GlobleManager", kOnPoster}});
    EXPECT_FALSE(play.IsShown("Enemy"));
    // Losing the poster before the enemy has come must not keep it away.
    play.LoseAndFindPoster();
    play.Wait(1.4f);
    ASSERT_TRUE(play.IsShown("Enemy"));

    for (const char* clip : {"Attack1", "Attack2", "Attack3", "Attack3"}) {
        play.Shoot(0.9f);
        play.Wait(0.2f);
        EXPECT_EQ(ClipOf(play, "Enemy"), clip);
    }
    // The count goes on to 4 although the clip stays at the third attack.
    EXPECT_EQ(GlobleManager::globleM->attackNum, 4);
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(CountingSet, TheBowShootsAtFullPowerWhileStillHeld) {
    ActionPlay play;
    play.AddBundle("Sling", R"({"components": [{"type": "BowController", "maxPower": 3, "spawnPoint": "",
        "arrowPrefab": {"name": "Shot", "components": [{"type": "RigidBody", "useGravity": false}]}}]})");
    play.Show({{"Sling"}, {"GlobleManager"}});
    play.Press(ActionPlay::kMiddle);
    play.Wait(0.6f);
    ASSERT_EQ(ActionPlay::Loose("Shot").size(), 1u) << testing::PrintToString(play.Errors());
    // The finger is still down here: the bow has let go by itself on reaching full power.
    EXPECT_NEAR(play.Object("Shot")->Get<RigidBody>()->Velocity().z, 3.25f, 0.3f);
    play.Lift();
    EXPECT_EQ(ActionPlay::Loose("Shot").size(), 1u);
}

}  // namespace
}  // namespace arshow

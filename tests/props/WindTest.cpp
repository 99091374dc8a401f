/*
 * Sends gusts of wind from a leaf carried in front of the camera and watches what they do to a
 * windmill. A tap makes the leaf swish and release a gust, which flies a limited distance or sets
 * off the windmill on its way. The windmill's speed is also driven directly, without a leaf.
 */
#include "props/ActionPlay.h"
#include "props/Wind/Windmill.h"
#include "support/Near.h"

namespace arshow {
namespace {

using testing::IsEmpty;

const PlacedProp kLeaf{"Leaf",
                       R"("position": "0.2,-0.6,0.7", "rotation": "0,-40,0", "isFollowDevice": true)"};

TEST(Leaf, SendsOneGustASwishTheWayTheCameraLooks) {
    ActionPlay play;
    play.Show({kLeaf});
    play.Walk(Vector3(0.6f, 1.7f, 2.9f), Vector3(0, 1.5f, 3.99f), 0.4f);
    play.Tap(ActionPlay::kMiddle);
    play.Wait(0.1f);
    // Comes while the first swish is still under way, so it must not release a second gust.
    play.Tap(ActionPlay::kMiddle);
    play.Wait(0.4f);

    ASSERT_EQ(ActionPlay::Loose("Gust").size(), 1u);
    const auto gust = ActionPlay::Loose("Gust").front();
    const auto camera = Camera::Main()->Self();
    // The gust flies one unit below the line of sight, hence the step up. A dot product above
    // 0.995 allows under 6 degrees of deviation.
    EXPECT_GT(glm::dot(Normalized(gust->Position() + kUp - camera->Position()), camera->Forward()), 0.995f);
    EXPECT_THAT(play.Object("Leaf")->LocalPosition(), IsCloseTo({0.2f, -0.6f, 0.7f}));
    EXPECT_NEAR(play.Object("Leaf")->LocalEulerAngles().y, 320, 0.01f);

    play.Wait(2.2f);
    EXPECT_FALSE(gust) << "it has gone its distance";
}

TEST(Windmill, GivesWayToItsRewardAtTheFirstGust) {
    ActionPlay play;
    play.Show({kLeaf, {"Windmill", R"("rewards": ["Torch"])"}}, {{"Torch"}});
    play.Tap(ActionPlay::kMiddle);
    play.Wait(1.2f);
    EXPECT_FALSE(play.IsShown("Windmill"));
    EXPECT_TRUE(play.IsShown("Torch"));
    EXPECT_THAT(ActionPlay::Loose("Gust"), IsEmpty()) << "the torch's trigger has ended it";
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(Windmill, SpeedsUpToItsLimitAndRunsDownToSilence) {
    ActionPlay play;
    play.Show({{"Windmill"}});
    const auto windmill = World::Get().FindComponent<Windmill>();
    const auto rotor = play.Object("Rotor")->Get<ModelRotate>();
    // Far more hits than needed, so the speed must stand exactly at its limit.
    for (int hit = 0; hit < 60; ++hit) windmill->Rotate();
    EXPECT_EQ(rotor->speed, 1020);

    rotor->speed = 25;
    // Each half second takes off 10: from 25 to 15, to 5, and then to 0, not -5. The sound is
    // checked before each wait, while the rotor still turns.
    for (const float speed : {15, 5, 0}) {
        EXPECT_TRUE(windmill->Get<AudioSource>()->IsPlaying());
        play.Wait(0.5f);
        EXPECT_EQ(rotor->speed, speed);
    }
    EXPECT_FALSE(windmill->Get<AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace arshow

#include "device/Room.h"
#include "kit/Play.h"
#include "support/Near.h"

namespace arshow {
namespace {

const Vector3 kPoster{0, 1.5f, 3.99f};
/// In the world, where the sample's command puts it.
const Vector3 kBalloon{0, -0.3f, -0.25f};

TEST(ImageMotion, AnObjectKeepsItsPlaceAtThePosterWhileTheUserWalksAway) {
    // Without a scale the 0.8 m poster is one unit wide, and its true width has to be learnt on the way.
    const std::pair<const char*, float> cases[] = {{R"("scale": 0.8,)", 1}, {"", 0.8f}};
    for (const auto& [scale, metresPerUnit] : cases) {
        SCOPED_TRACE(scale);
        Play play;
        const auto balloonInRoom = [&, metresPerUnit = metresPerUnit] {
            const Vector3 inView =
                play.Object("Main Camera")->PointToLocal(play.Object("balloon")->Position());
            return dynamic_cast<Room&>(Device::Get()).Carried() * (inView * metresPerUnit);
        };
        const Vector3 place = kPoster + kBalloon * metresPerUnit;
        play.Start(SampleCommand("image-motion", {{R"("scale": 0.8,)", scale}}));
        play.FacePoster(1.5f);
        play.Walk(Vector3(0.2f, 1.5f, 2.9f), kPoster, 0.5f);

        play.Walk({}, Vector3(0, 1.5f, -4), 0);
        play.Walk(Vector3(-1, 1.5f, 1.3f), {}, 0.2f);
        EXPECT_TRUE(play.IsShown("balloon") && play.IsShown("ShadowPlane") && !play.IsShown("Line"));
        EXPECT_THAT(balloonInRoom(), IsCloseTo(place, 0.02f));

        play.Walk({}, kPoster, 0);
        play.Wait(2);
        EXPECT_THAT(balloonInRoom(), IsCloseTo(place, 0.02f));
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace arshow

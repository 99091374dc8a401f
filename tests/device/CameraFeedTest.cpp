#include "device/CameraFeed.h"
#include "support/LogCatcher.h"
#include "support/MediaFiles.h"
#include "support/TempFolder.h"

namespace arshow {
namespace {

int ShownFrame(const CameraFeed& feed) { return FrameNumber(feed.Frame()->camera.picture->At(8, 8)); }

TEST(CameraFeed, GivesOnePictureAFrameAndLoops) {
    const TempFolder folder;
    CameraFeed feed(MakeCountingVideo(folder.Path("clip.mp4"), 5), 90, CameraFeed::Pace::EveryFrame);
    for (int opening = 0; opening < 2; ++opening) {
        feed.StartCamera();
        for (int index = 0; index < 12; ++index) {
            feed.Step(1);
            EXPECT_EQ(feed.Frame()->camera.index, index);
            EXPECT_EQ(ShownFrame(feed), index % 5);
        }
        EXPECT_NEAR(feed.Frame()->camera.intrinsics.focal.x, 32, 0.01f);
        EXPECT_FALSE(feed.Frame()->motion);
        feed.StopCamera();
        feed.Step(1);
        EXPECT_EQ(feed.Frame(), nullptr);
    }
}

TEST(CameraFeed, InRealTimeWaitsUntilAPictureIsDue) {
    const TempFolder folder;
    CameraFeed feed(MakeCountingVideo(folder.Path("clip.mp4"), 10), 60, CameraFeed::Pace::RealTime);
    feed.StartCamera();
    // Steps of no time give the decoder as long as it needs.
    while (!feed.Frame()) feed.Step(0);
    feed.Step(0.02f);
    EXPECT_EQ(ShownFrame(feed), 0);
    feed.Step(0.05f);
    while (feed.Frame()->camera.index < 2) feed.Step(0);
    feed.Step(0);
    EXPECT_EQ(ShownFrame(feed), 2);
}

TEST(CameraFeed, RefusesASourceWithoutPictures) {
    const TempFolder folder;
    for (const std::string& source : {folder.Path("absent.mp4"), folder.Write("text.mp4", "no video")}) {
        EXPECT_THAT([&] { CameraFeed feed(source, 60, CameraFeed::Pace::RealTime); }, FailsWith(source));
    }
}

}  // namespace
}  // namespace arshow

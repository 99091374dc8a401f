/*
 * Reads and writes video files without a scene and checks frame order, times, turning, colours and
 * refusals. Counting videos carry each frame's number in its pixels, where FrameNumber() finds it,
 * and Quarters() pictures reveal turns and wrong colours. Where reader and writer could share a
 * mistake, the result is also compared with what MakeMedia() or Probe() makes of the same file.
 */
#include "media/Pictures.h"
#include "media/Quarters.h"
#include "media/VideoReader.h"
#include "media/VideoWriter.h"
#include "support/LogCatcher.h"
#include "support/MediaFiles.h"
#include "support/TempFolder.h"

namespace arshow {
namespace {

class VideoFiles : public testing::Test {
protected:
    TempFolder folder;
};

TEST_F(VideoFiles, ReadsEveryFrameInOrderAndRewinds) {
    VideoReader reader(MakeCountingVideo(folder.Path("a.mp4"), 12));
    EXPECT_FLOAT_EQ(reader.FramesPerSecond(), 30);
    // Rewind() comes after Next() has returned nothing, so the second pass proves that a reader
    // can leave the end again.
    for (int pass = 0; pass < 2; ++pass, reader.Rewind()) {
        for (int frame = 0; frame < 12; ++frame)
            EXPECT_EQ(FrameNumber(reader.Next().value().At(9, 9)), frame);
        EXPECT_FALSE(reader.Next());
    }
}

TEST_F(VideoFiles, TurnsAPhoneClipUpright) {
    const std::string picture = folder.Write("a.png", EncodePng(Quarters({64, 32})));
    const std::string stored = MakeMedia(folder.Path("a.mp4"), "-i " + picture + " -pix_fmt yuv420p");
    for (const std::string degrees : {"90", "180", "270"}) {
        // Copying leaves the stored pixels as they are; only the metadata asks for the turn.
        const std::string clip = MakeMedia(
            folder.Path("b.mp4"), fmt::format("-i {} -c copy -metadata:s:v rotate={}", stored, degrees));
        const Picture expected = DecodePicture(ReadFile(MakeMedia(folder.Path("b.png"), "-i " + clip)), "b");
        const Picture read = VideoReader(clip).Next().value();
        EXPECT_EQ(read.size, expected.size) << degrees;
        EXPECT_EQ(QuarterColors(read), QuarterColors(expected)) << degrees;
        // Without this, the test would pass if both sides ignored the turn.
        EXPECT_NE(QuarterColors(read), "RGBW") << degrees;
    }
}

TEST_F(VideoFiles, OpensNothingButTheFileItself) {
    const std::string other = MakeCountingVideo(folder.Path("other.mp4"), 2);
    // The two lists and the "concat:" address lead to a good video, so opening them would mean
    // that the reader had followed them.
    const std::string sources[] = {
        folder.Write("list.mp4", "ffconcat version 1.0\nfile other.mp4\n"),
        folder.Write("list.m3u8",
                     "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + other + "\n#EXT-X-ENDLIST\n"),
        "concat:" + other,
        folder.Write("cut.mp4", ByteView(ReadFile(other)).first(200)),
        MakeTone(folder.Path("sound.m4a"), 0.1f),
        folder.Path("missing.mp4"),
        folder.Path(),
        "/dev/video999"};
    for (const std::string& source : sources) EXPECT_THAT([&] { VideoReader{source}; }, FailsWith(source));
}

TEST_F(VideoFiles, AClipOfPicturesTooLargeSaysHowLargeTheyAre) {
    const std::string clip =
        MakeMedia(folder.Path("huge.mp4"), "-f lavfi -i color=s=8192x8192:d=0.04 -c:v libx264 -preset ultrafast");
    EXPECT_THAT([&] { VideoReader{clip}; }, FailsWith("8192x8192"));
}

TEST_F(VideoFiles, WritesAClipOfEvenSizeWithTheGivenTimes) {
    const std::string path = folder.Path("new/folder/a.mp4");
    {
        // The odd sides are rounded down to 64 x 48. The writer's scope must end before the file
        // is examined, since the clip is complete only then.
        VideoWriter writer(path, {65, 49});
        for (int frame = 0; frame < 40; ++frame) writer.Add(Quarters({100, 100}), frame / 20.0);
    }
    // The last picture starts at 39 / 20 = 1.95 s and is held for 0.05 s like the others, which
    // gives 2 s.
    EXPECT_EQ(Probe(path, "stream=codec_name,width,height,duration,nb_frames"), "h264,64,48,2.000000,40");
    EXPECT_EQ(QuarterColors(VideoReader(path).Next().value()), "RGBW");
}

TEST_F(VideoFiles, HighDefinitionKeepsItsColorsInOtherPlayers) {
    const std::string path = folder.Path("a.mp4");
    VideoWriter(path, {720, 1280}).Add(Quarters({72, 128}, PixelFormat::Rgba), 0);
    // A wrong colour matrix in both writer and reader would cancel out, so another decoder looks
    // first.
    EXPECT_EQ(QuarterColors(DecodePicture(ReadFile(MakeMedia(folder.Path("a.png"), "-i " + path)), "a")),
              "RGBW");
    EXPECT_EQ(QuarterColors(VideoReader(path).Next().value()), "RGBW");
}

TEST_F(VideoFiles, AClipWithoutPicturesStillPlays) {
    { const VideoWriter writer(folder.Path("a.mp4"), {32, 32}); }
    // Even a writer that was given no picture must leave a clip with a frame to show.
    EXPECT_TRUE(VideoReader(folder.Path("a.mp4")).Next());
}

TEST_F(VideoFiles, AFileThatCannotBeMadeFailsAtOnce) {
    // A folder that already bears the name keeps the file from being created.
    MakeFolders(folder.Path("taken.mp4"));
    EXPECT_THAT([&] { VideoWriter(folder.Path("taken.mp4"), {32, 32}); }, FailsWith("taken.mp4"));
}

}  // namespace
}  // namespace arshow

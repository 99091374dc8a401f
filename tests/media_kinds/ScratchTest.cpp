/*
 * Rubs a mask off a picture or a video with simulated strokes and checks what becomes visible,
 * when the mask counts as cleared and when a tap passes the task. The fixture writes a blue mask
 * and a green picture into the route, so a pixel's colour tells which layer is seen. Rub leaves
 * the finger down, and a test calls Lift when it wants the cleared share measured. Tests of the
 * eraser's exact shape and of the rounding skip the finger and call the mask component directly.
 */
#include "bridge/Commander.h"
#include "media/Pictures.h"
#include "media/VideoPlayer.h"
#include "media_kinds/MediaShow.h"
#include "show/media/MainCameraRay.h"
#include "show/media/TouchClearTexture.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Scratch : public MediaShow {
protected:
    /// A blue mask over green.
    Scratch() {
        play.AddFile("mask.png", AsText(EncodePng(FilledPicture({64, 64}, kBlue))));
        play.AddFile("under.png", AsText(EncodePng(FilledPicture({8, 8}, kGreen))));
    }

    void ShowPicture(const std::string& mask = "mask.png") {
        Show("cleartexture",
             R"("showFileName": "under.png", "clearFinishTips": "cleared", "maskFileName": ")" + mask + '"');
    }

    Ref<TouchClearTexture> Mask() const { return play.Object("it")->GetBelow<TouchClearTexture>(Among::All); }

    /// One stroke across for each height, without lifting the finger at the end.
    void Rub(std::initializer_list<float> heights, const std::string& object = "it") {
        play.Press(PointOn(-0.45f, *heights.begin(), object));
        float side = -0.45f;
        for (const float height : heights) {
            // Steps to the next height on the side where the finger is, and then strokes across.
            // For 0.38 and 0.15 the finger goes from (-0.45, 0.38) to (0.45, 0.38), then to (0.45,
            // 0.15) and back to (-0.45, 0.15), drawing one unbroken zigzag.
            play.Move(PointOn(side, height, object), 0);
            play.Move(PointOn(side = -side, height, object), 0.3f);
        }
    }
};

TEST_F(Scratch, ScriptsAndTemplatesReachTheBrushAndTheFinishedFlag) {
    ShowPicture();
    const FieldList fields = FieldList::Of(*Mask());
    for (const char* name : {"brushSize", "clearFinished"}) ASSERT_TRUE(fields.Find(name)) << name;
    // The mask is 64 texels wide, so the brush is 64 / 8 = 8.
    EXPECT_EQ(fields.Find("brushSize")->Get(), Value(8.0)) << "an eighth of the mask's side";
    // Values set by field name have to arrive in the component itself, not in a copy, which the
    // two reads below confirm.
    fields.Find("brushSize")->Set(Value(3.0));
    fields.Find("clearFinished")->Set(Value(true));
    EXPECT_EQ(Mask()->brushSize, 3);
    EXPECT_TRUE(Mask()->clearFinished);
}

TEST_F(Scratch, RubbingIsKeptWhileHiddenAndMeasuredWhenTheFingerLifts) {
    ShowPicture();
    // The brush reaches 8 of 64 texels, or 0.125 of the side, around the finger. These strokes
    // clear heights from about 0.03 upwards, which is too small a share to finish.
    Rub({0.38f, 0.15f});
    play.Lift();
    play.TurnAway();
    play.FacePoster();
    EXPECT_THAT(SeenOn(0, 0.3f), NearColor(kGreen));
    EXPECT_THAT(SeenOn(0, -0.3f), NearColor(kBlue));
    EXPECT_FALSE(TapPasses());

    // Together with the earlier strokes this clears from about -0.43 to the top. That is enough,
    // but the flag may change only once the finger lifts.
    Rub({-0.08f, -0.3f});
    EXPECT_FALSE(Mask()->clearFinished);
    play.Lift();
    EXPECT_TRUE(Mask()->clearFinished);
    EXPECT_FALSE(TapPasses());  // It is still fading.
    EXPECT_EQ(Tip(), "own tip");
    play.Wait(1);
    EXPECT_EQ(Tip(), "cleared");

    play.TurnAway();
    play.FacePoster();
    EXPECT_EQ(Tip(), "cleared");
    // This point lies below the lowest stroke, which reaches to about -0.43. Green here shows that
    // the whole mask has gone, not just the rubbed part.
    EXPECT_THAT(SeenOn(0, -0.48f), NearColor(kGreen));
    EXPECT_TRUE(TapPasses());
}

TEST_F(Scratch, RubbingOneCardLeavesTheOneBesideItAsItWas) {
    // With a scale of 0.5 and centres at -0.3 and 0.3, the cards reach from -0.55 to -0.05 and
    // from 0.05 to 0.55, so they do not overlap.
    const auto card = [](const std::string& name, const std::string& x) {
        return AssetJson(
            name, "cleartexture",
            R"({"showFileName": "under.png", "maskFileName": "mask.png", "clearFinishTips": "cleared"})",
            R"("position": ")" + x + R"(,0,-0.01", "scale": "0.5")");
    };
    play.Start(PosterCommand({card("left", "-0.3"), card("right", "0.3")}, R"("left", "right")"));
    play.FacePoster();
    Rub({0.38f, 0.15f, -0.08f, -0.3f}, "left");
    // The finger is still down here, and the sound of rubbing must come from the touched card
    // alone.
    EXPECT_TRUE(play.Object("left")->Get<AudioSource>()->IsPlaying());
    EXPECT_FALSE(play.Object("right")->Get<AudioSource>()->IsPlaying());
    play.Lift();
    play.Wait(1.2f);
    EXPECT_THAT(SeenOn(0, 0, "left"), NearColor(kGreen));
    EXPECT_THAT(SeenOn(0, 0, "right"), NearColor(kBlue));
    EXPECT_TRUE(play.Object("left")->GetBelow<TouchClearTexture>(Among::All)->clearFinished);
    EXPECT_FALSE(play.Object("right")->GetBelow<TouchClearTexture>(Among::All)->clearFinished);
}

TEST_F(Scratch, TheEraserIsADiscOnAPrivateCopy) {
    ShowPicture();
    const auto picture = Make<PictureTexture>(FilledPicture({160, 80}, kBlue, PixelFormat::Rgb));
    for (const Vector2& point : {Vector2(0.5f, 0.5f), {0.99f, 0.02f}, {0.013f, 0.7f}, {1, 0.5f}, {0.5f, 0}}) {
        // The same picture is set anew for each point. Had the eraser written into it, the hole
        // from the round before would show up as wrong texels.
        Mask()->SetTexture(picture);
        Mask()->CheckPoint(point);
        const auto copy = Mask()->Get<MeshRenderer>()->material->texture.As<PictureTexture>();
        int wrong = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 160; ++x) {
                const Size offset = Size(x, y) - Size(point * Vector2(160, 80));
                // The brush is 80 / 8 = 10 here. For the point (0.5, 0.5) the centre is texel (80,
                // 40): texel (89, 40) has an offset of 9 and is erased, while (90, 40) with an
                // offset of 10 is kept. An x of 1 or a y of 0 erases nothing.
                const bool erased = point.x < 1 && point.y > 0 && std::max(offset.x, offset.y) < 10 &&
                                    glm::length(Vector2(offset) - point) <= 10;
                wrong += erased != (copy->Alpha(x, y) == 0);
            }
        }
        EXPECT_EQ(wrong, 0) << point.x << ", " << point.y;
    }
}

TEST_F(Scratch, TheShareOfVisibleTexelsIsRoundedToTwoDecimals) {
    ShowPicture();
    // Of 50,000 visible texels, so many lie under the eraser: 69.994 and 69.996 percent. A mask that covers
    // nothing is cleared from the start.
    const std::tuple<int, int, bool> cases[] = {{34997, 15003, false}, {0, 0, true}, {34998, 15002, true}};
    for (auto [near, far, finishes] : cases) {
        Picture mask({1200, 1200}, PixelFormat::Rgba);
        // These texels fill 200 columns from (500, 500) on, inside the brush of 1200 / 8 = 150
        // around (600, 600), and those of the next loop lie in a corner beyond it. An alpha of 1
        // must count as visible just as 255 does.
        for (int i = 0; i < near; ++i) mask.At(500 + i % 200, 500 + i / 200)[3] = 1;
        for (int i = 0; i < far; ++i) mask.At(i % 200, i / 200)[3] = 255;
        Mask()->SetTexture(Make<PictureTexture>(std::move(mask)));
        Mask()->CheckPoint({0.5f, 0.5f});
        // Erasing the same spot again must not count its texels twice.
        Mask()->CheckPoint({0.5f, 0.5f});
        // 34,997 of 50,000 is 69.994 percent and rounds to 69.99, which falls short, while 34,998
        // is 69.996 percent and rounds to 70.00.
        Mask()->CompareRate();
        EXPECT_EQ(Mask()->clearFinished, finishes) << near;
    }
}

TEST_F(Scratch, TheTouchThatPlacesAShowOnAPlaneDoesNotScratch) {
    Start("cleartexture", R"("showFileName": "under.png", "maskFileName": "mask.png")", "",
          R"("scanMode": "PlaneTrack", "scanInfo": {"planeType": "horizontal", "assetName": ["it"]})");
    const auto ray = SceneObject::Create("Ray")->Add<MainCameraRay>();
    int hits = 0;
    ray->rayHitTextureCoord.Listen(ray, [&] { ++hits; });
    play.Walk({}, Vector3(0, 0, 1.5f), 0);
    play.Wait(0.1f);
    play.Tap(Vector2(ScreenSize()) * Vector2(0.5f, 0.3f));
    EXPECT_EQ(hits, 0);
    play.Walk({}, play.Object("it")->Position(), 0);
    play.Tap("it/Mask");
    // A tap on the mask does reach the listener, so the zero above means that the placing touch
    // was withheld and not that nothing was listening.
    EXPECT_GT(hits, 0);
}

TEST_F(Scratch, AVideoHoldsItsFirstFrameUntilTheMaskIsGone) {
    MakeCountingVideo(InRoute("count.mp4"), 15);
    Show("clearvideo", R"("maskFileName": "mask.png", "showFileName": "count.mp4", "autoPlay": true,
                          "passLevelCount": 1, "clearFinishTips": "cleared")");
    EXPECT_FALSE(TapPasses());
    play.Wait(0.6f);
    // Black is frame 0 of the counting video. Despite `autoPlay` it has not moved on after 0.6 s
    // under the mask.
    EXPECT_THAT(SeenOn(0, 0), NearColor(kBlack));

    Rub({0.38f, 0.15f, -0.08f, -0.3f});
    play.Lift();
    play.Wait(1.2f);
    EXPECT_EQ(Tip(), "cleared");
    EXPECT_GT(Brightness(SeenOn(0, 0)), 0.1f);
    // The video began only after the mask had faded, so its single pass is not complete yet; the
    // half second that follows completes it.
    EXPECT_FALSE(TapPasses());
    play.Wait(0.5f);
    EXPECT_TRUE(TapPasses());
}

TEST_F(Scratch, AMaskThatFailedToLoadIsAnErrorAndCountsAsFinished) {
    ShowPicture("missing.png");
    EXPECT_THAT(play.Errors(), ElementsAre(HasSubstr("missing.png")));
    EXPECT_EQ(Tip(), "cleared");
    EXPECT_THAT(SeenOn(0, 0), NearColor(kGreen));
    EXPECT_TRUE(TapPasses());

    // The second show starts with the poster out of view. A failed mask counts as finished, yet
    // that must not set the video playing before the poster is faced.
    play.TurnAway();
    Start("clearvideo", R"("maskFileName": "missing.png", "showFileName": "sailing.mp4", "autoPlay": true)");
    play.Wait(0.2f);
    EXPECT_FALSE(play.Object("it/videoplayer")->Get<VideoPlayer>()->IsPlaying());
    play.FacePoster();
    EXPECT_TRUE(TapPasses());
}

}  // namespace
}  // namespace arshow

/*
 * Plays the building of a map up to its save, and checks what the host receives, what the store
 * holds and what the user sees when a save fails. Scan brings a play to the point where Save can
 * be tapped; AwaitMapData then takes the record of a good save, or SaveInVain the tip of a failed
 * one. The store is a folder or a local server, chosen through the play's setup.
 */
#include <sys/resource.h>

#include <csignal>

#include "core/Request.h"
#include "maps/Gallery.h"
#include "media/Pictures.h"
#include "scanning/sparse/SMapTrackCollectMapManager.h"
#include "support/HttpServer.h"
#include "support/LogCatcher.h"
#include "widgets/Button.h"
#include "widgets/Canvas.h"
#include "widgets/Image.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// While it exists, a write fails long before a map is complete.
struct FullDisk {
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Just the soft limit drops, to 16384 bytes a file. The hard limit stays, because a
        // process without privileges could not raise it again in the destructor.
        const rlimit small{16 << 10, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, reactionBefore);
    }

    // By default SIGXFSZ ends the process at a write beyond the limit; ignored, it lets the write
    // fail with an error instead. Member initialisers run before the constructor's body, so the
    // signal is already ignored when the limit drops.
    sighandler_t reactionBefore = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
};

bool CanTap(const Play& play, const std::string& button) {
    return play.Object(button)->Get<Button>()->interactable;
}

void Scan(Play& play, const Changes& changes = {}) {
    play.Walk(kMapOrigin, kPosterWall, 0);
    play.Start(SampleCommand("map-building", changes));
    play.Wait(0.1f);
    EXPECT_FALSE(CanTap(play, "Save"));
    // The step aside shows the wall from a second place before a caller taps Save.
    play.Walk(Vector3(1.2f, 1.5f, 0.6f), kPosterWall, 0.3f);
    play.Wait(0.1f);
}

/// Saves, and returns the tip that the failure leaves.
std::string SaveInVain(Play& play) {
    play.Tap("Save");
    // Once Loading has gone the attempt is over. Both buttons must work again, and the user's tip
    // has to tell of the failure, since the host gets neither map data nor an error record.
    EXPECT_TRUE(Eventually(play, [&] { return !play.IsShown("Loading"); }));
    EXPECT_TRUE(CanTap(play, "Save") && CanTap(play, "Back"));
    EXPECT_GT(play.Object("TipsText")->Get<CanvasGroup>()->alpha, 0.8f);
    EXPECT_THAT(play.Sent("U3d_MapData"), IsEmpty());
    EXPECT_THAT(play.Errors(), IsEmpty());
    return play.Text("TipsText");
}

MapData AwaitMapData(Play& play) { return ReadRecord<MapData>(play.Await("U3d_MapData"), "The map's data"); }

Picture DecodePreview(const TempFolder& folder, const std::string& base64) {
    const std::string jpeg = folder.Path("preview.jpg");
    // NOLINTNEXTLINE(concurrency-mt-unsafe): tests start it from one thread
    EXPECT_EQ(std::system(fmt::format("base64 -d '{}' >'{}'", folder.Write("preview", base64), jpeg).c_str()),
              0);
    return DecodePicture(ReadFile(jpeg), jpeg).Converted(PixelFormat::Rgb);
}

// The mean absolute difference over the values of a, such as (2 + 6) / 2 = 4 for {10, 20} and {12,
// 26}. Picture a must not be empty, and at() throws when b has fewer values.
double Difference(const Picture& a, const Picture& b) {
    double sum = 0;
    for (std::size_t at = 0; at < a.pixels.size(); ++at) sum += std::abs(a.pixels[at] - b.pixels.at(at));
    return sum / a.pixels.size();
}

TEST(MapBuilding, SendsAndStoresAnUprightPreviewAndLeavesQuietly) {
    Play play;
    Scan(play);
    play.Wait(1);
    // Read before Save is tapped, so that the previews are compared with the view that was being
    // scanned.
    const Picture screen = play.desktop.player.ReadScreen();
    play.Tap("Save");
    const MapData map = AwaitMapData(play);
    play.Wait(0.2f);

    EXPECT_EQ(map.Name, "Gallery");
    const SpatialMap stored = DecodeMap(ReadFile(play.Path("maps/sample/" + map.ID + ".map")));
    EXPECT_EQ(stored.name, "Gallery");
    for (const Picture& preview :
         {DecodePreview(play, map.Image),
          DecodePicture(stored.preview, "stored preview").Converted(PixelFormat::Rgb)}) {
        ASSERT_EQ(preview.size, screen.size);
        for (const Picture& wrong : {preview.Mirrored(), preview.Flipped(), preview.Mirrored().Flipped()}) {
            // The preview sent is a JPEG and has lost detail, so no exact match is asked for: an
            // upright preview must differ less than half as much from the screen as its mirrored,
            // flipped and half-turned versions do.
            EXPECT_LT(2 * Difference(preview, screen), Difference(wrong, screen));
        }
    }
    EXPECT_EQ(World::Get().SceneName(), "Null");
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH"));
}

TEST(MapBuilding, ASecondSaveIsIgnoredWhileOneIsUnderWay) {
    HttpServer server;
    Play play(WithStore(server.Address()));
    Scan(play);
    for (int press = 0; press < 3; ++press) {
        // Raising the click directly runs its handlers although the first press has disabled the
        // button, so the handler itself has to turn the later presses away.
        play.Object("Save")->Get<Button>()->clicked.Raise();
        play.Wait();
        EXPECT_FALSE(CanTap(play, "Save"));
    }
    AwaitMapData(play);
    EXPECT_EQ(server.Calls().size(), 1u);
}

TEST(MapBuilding, AfterAFullDiskTheSameMapIsSavedAgainAndCanBeFound) {
    const TempFolder store;
    Play play(WithStore(store.Path()));
    Scan(play);
    {
        const FullDisk full;
        EXPECT_EQ(SaveInVain(play), "Save failed");
    }
    EXPECT_THAT(FilesBelow(store.Path()), IsEmpty());

    const auto builder = play.Object("Map Builder")->Get<MapBuilder>();
    // A failed save leaves the map closed to new points: walking on adds none, so the second
    // attempt saves the same map.
    const int points = builder->PointCount();
    play.Walk(Vector3(-1, 1.5f, 1), kPosterWall, 0.3f);
    EXPECT_EQ(builder->PointCount(), points);
    play.Tap("Save");
    EnterGallery(play, SampleCommand("map", {{"\"gallery\"", '"' + AwaitMapData(play).ID + '"'}}));
}

TEST(MapBuilding, AStoreThatRefusesGivesATipAndKeepsTheSecret) {
    const Nginx server;
    // The temporary server is gone at the end of this statement, so its address no longer has a
    // listener.
    const std::string down = SilentServer().Address();
    const std::tuple<std::string, Changes, std::string> cases[] = {
        {server.Address(), LoggedIn("wrong-secret"), "Save failed"},
        {down, LoggedIn("wrong-secret", {{"\"en\"", "\"zh_Trad\""}}), "儲存失敗"},
        {server.Address(), LoggedIn(Nginx::kSecret, {{R"("appid": "sample")", R"("appid": "../up")"}}),
         "Fail to host map: The app id is missing or is not a plain name"}};
    for (const auto& [store, changes, tip] : cases) {
        const LogCatcher log;
        Play play(WithStore(store));
        Scan(play, changes);
        EXPECT_EQ(SaveInVain(play), tip);
        EXPECT_EQ(log.Warnings().size(), 1u) << tip;
        for (const LogEntry& entry : log.entries)
            EXPECT_THAT(entry.message, Not(testing::HasSubstr("wrong-secret")));
    }
    EXPECT_THAT(FilesBelow(server.Folder()), IsEmpty());
}

TEST(MapBuilding, AnUploadThatStallsBlocksNoFrameAndEndsWithItsScene) {
    const SilentServer server;
    Play play(WithStore(server.Address()));
    Scan(play);
    play.Tap("Save");
    ASSERT_TRUE(Eventually(play, Request::AnyOpen));
    play.Wait(0.2f);
    EXPECT_TRUE(play.IsShown("Loading"));

    // Another command leaves the scene while the upload hangs; the request must end with it,
    // without map data or an error.
    play.Start(SampleCommand("image"));
    EXPECT_FALSE(Request::AnyOpen());
    EXPECT_THAT(play.Sent("U3d_MapData"), IsEmpty());
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(MapBuilding, OnlyTheNamedApplicationGetsTheAlternateLoadingPictures) {
    for (const auto& [identifier, ring] :
         {std::pair{"org.museum", "LoadingRingAlt"}, {"org.zoo", "LoadingRing"}}) {
        PlaySetup setup;
        // Both rounds set the same branding; the alternate ring needs an identifier equal to it,
        // so "org.zoo" gets the usual one.
        setup.player.alternateBranding = "org.museum";
        setup.player.engine.application.identifier = identifier;
        Play play(setup);
        play.Start(SampleCommand("map-building"));
        EXPECT_EQ(play.Object("Loading/Ring")->Get<TextureImage>()->texture->name, ring);
    }
}

}  // namespace
}  // namespace arshow

// The whole player, driven as its host would: how soon large shows are ready, and what memory a show needs.
#include <fmt/format.h>

#include "core/Error.h"
#include "desktop/Walkthrough.h"
#include "device/Room.h"
#include "kit/Play.h"
#include "media/Pictures.h"
#include "support/Goals.h"
#include "support/Process.h"

namespace arshow {
namespace {

constexpr int kRounds = 7;

/// Times both from the idle player, to which the back button returns it.
bench::Timings CompareFromIdle(Play& play, const std::function<void()>& subject,
                               const std::function<void()>& baseline) {
    return bench::Compare(subject, baseline, kRounds, bench::Clock::Wall, [&] {
        if (!play.Errors().empty()) throw Error("The show has failed: {}", play.Errors().front());
        if (!play.desktop.player.IsBusy()) return;
        play.Tap("Canvas/Back");
        play.Await("UNITY_BACK");
    });
}

std::string PictureAsset(const std::string& name, const std::string& file) {
    return AssetJson(name, "texture", fmt::format(R"({{"fileName": "{}", "sizeRule": "2"}})", file));
}

/// Models, props and pictures in turn.
std::string CommandWith(int count) {
    std::vector<std::string> assets;
    for (int index = 0; index < count; ++index) {
        const std::string name = fmt::format("asset{}", index);
        const std::string kinds[] = {AssetJson(name, "gltf", R"({"modelName": "star.glb"})"),
                                     AssetJson(name, "normalmodel", R"({"modelName": "Chest"})"),
                                     PictureAsset(name, "postcard.jpg")};
        assets.push_back(kinds[index % std::size(kinds)]);
    }
    return PosterCommand(assets, R"("asset0")");
}

void ManyAssets() {
    Play play;
    const std::string many = CommandWith(1000), few = CommandWith(100);
    const auto timings = CompareFromIdle(
        play, [&] { play.Start(many); }, [&] { play.Start(few); });
    bench::ReportRatio("A command with 1,000 assets is ready, to one with 100", timings, 12);
}

void LargePictures() {
    const std::string photograph = "/usr/share/backgrounds/mate/nature/Garden.jpg";
    const Bytes file = EncodeJpeg(Resized(DecodePicture(ReadFile(photograph), photograph), {2048, 2048}), 90);
    Play play;
    std::vector<std::string> names, assets;
    for (int index = 0; index < 20; ++index) {
        const std::string& name = names.emplace_back(fmt::format("picture{}.jpg", index));
        play.AddFile(name, AsText(file));
        assets.push_back(PictureAsset(name, name));
    }

    const std::string command = PosterCommand(assets, R"("picture0.jpg")");
    const auto decodeAll = [&] {
        for (const std::string& name : names) DecodePicture(file, name);
    };
    const auto timings = CompareFromIdle(
        play, [&] { play.Start(command); }, decodeAll);
    bench::ReportRatio("20 pictures of 2048x2048 are ready, to decoding them in turn", timings, 0.5);
}

/// Has the room's camera look every way once, so that each of its sides is painted.
void LookRound(Room& room) {
    room.StartCamera();
    const Vector3 at = room.Carried().position;
    // Never straight up or down, which leaves the camera's roll undefined.
    for (const Vector3& look :
         {kForward, kRight, -kForward, -kRight, kUp + 0.01f * kForward, -kUp + 0.01f * kForward}) {
        room.Carry({at, LookRotation(look)});
        room.Step(Desktop::kHeadlessFrameSeconds);
    }
    room.StopCamera();
}

/// The simulated room stands in for the phone's camera and the world before it, which the player does not
/// hold: the idle player is measured once the room has been painted. The software renderer counts towards the
/// show.
void ImageShowMemory() {
    Play play({.screen = GraphicsSettings().screen});
    LookRound(*play.desktop.FindRoom());
    play.Wait(1);
    const double idle = ResidentMegabytes();
    ForgetPeakResidentMemory();
    RunWalkthrough(play, SamplePath("walks/image.lua"));
    bench::ReportAtMost(fmt::format("The image show, over the idle player ({:.0f} MB, room painted)", idle),
                        PeakResidentMegabytes() - idle, 100, "MB");
}

}  // namespace
}  // namespace arshow

int main() {
    arshow::ImageShowMemory();
    arshow::ManyAssets();
    arshow::LargePictures();
}

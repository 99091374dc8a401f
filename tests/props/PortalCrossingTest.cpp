/*
 * Walks the user through, round and back out of a door that leads to a green room, and checks
 * which world is seen. The fixture packs the sample door with a room on layer 9, places two such
 * doors side by side, and leaves the user in front of the first. StandAt then moves the user, Now
 * reads the door's state and the camera's layers, and ShowsRoomAt looks at the picture itself.
 * TearDown fails any test that logged an error.
 */
#include "props/Portal/AnyWhereDoor.h"
#include "props/PortalPlay.h"
#include "render/Drawable.h"
#include "support/Pixels.h"
#include "support/Zip.h"

namespace arshow {
namespace {

constexpr int kOutsideLayers = 1399;
// The room's layer 9 is bit 512, which is clear in 1399, so the sum 1911 differs in that bit
// alone.
constexpr int kInsideLayers = kOutsideLayers + 512;

/// The sample's doorway, leading into a room that is green all round.
constexpr const char* kGreenDoor = R"({
    "components": [{"type": "AnyWhereDoor", "portalCam": "Cam", "material": "portal.json",
                    "portalPlane": "Door/Portal", "maskPlanes": ["Door/Mask"]}],
    "children": [
        {"template": "Door.json"},
        {"name": "Cam", "components": [{"type": "Camera", "cullingMask": 512}]},
        {"layer": 9, "scale": 40, "components": [{"type": "MeshRenderer", "mesh": "sphere",
            "material": {"shading": "Unlit", "doubleSided": true, "color": "#00ff00"}}]}]})";

std::string DoorFile(const std::string& name) {
    return std::string(AsText(ReadFile(SamplePath("bundles/AnyWhereDoor/" + name))));
}

/// The portal surface, the mask plane and the main camera's layers.
using State = std::tuple<bool, bool, int>;
// The portal surface shows while the user is outside and the mask plane while inside. Within the
// frame both are off, and the layers are already those of the world being entered.
constexpr State kOutside{true, false, kOutsideLayers};
constexpr State kGoingIn{false, false, kInsideLayers};
constexpr State kInside{false, true, kInsideLayers};
constexpr State kGoingOut{false, false, kOutsideLayers};

class Crossing : public testing::Test {
protected:
    void SetUp() override {
        // The door's own files go into the bundle beside green.json, which refers to them by name.
        play.AddFile("green", AsText(MakeZip({{"green.json", kGreenDoor},
                                              {"Door.json", DoorFile("Door.json")},
                                              {"portal.json", DoorFile("portal.json")},
                                              {"archway.glb", DoorFile("archway.glb")}})));
        const std::string info = R"({"modelName": "green"})";
        play.Place(PosterCommand({AssetJson("door", "simplemodel", info),
                                  AssetJson("other", "simplemodel", info, R"("position": "3,0,0")")},
                                 "", R"("scanMode": "PlaneTrack",
                                        "scanInfo": {"planeType": "horizontal", "assetName": ["door", "other"]})"));
    }

    void TearDown() override { EXPECT_THAT(play.Errors(), testing::IsEmpty()); }

    State Now() const {
        return {play.Object("door/Door/Portal")->IsActive(), play.Object("door/Door/Mask")->IsActive(),
                Camera::Main()->cullingMask};
    }

    bool ShowsRoomAt(Vector2 share) {
        // Nothing else in these scenes should be this green, so the colour of one pixel tells the
        // worlds apart.
        return IsNearColor(PixelAtShare(play.desktop.player.ReadScreen(), share), kGreen);
    }

    static constexpr Vector2 kMiddle{0.5f, 0.5f};
    // Near the screen's edge, beside the doorway when it is seen from three units away.
    static constexpr Vector2 kTopLeft{0.03f, 0.8f};

    PortalPlay play;
};

TEST_F(Crossing, OnlyLeavingTheFrameOnItsOtherSideChangesWorlds) {
    // Each step starts where the last one ended. Within the frame the state depends on the side
    // the user came from and not on the half they stand in: -0.08 is kGoingIn when reached from -1
    // but kGoingOut when reached from 1. Only going on to the far side completes a crossing, and a
    // jump straight across counts as one.
    const std::tuple<const char*, float, State> steps[] = {
        {"into the frame", -0.08f, kGoingIn},
        {"and back", -1, kOutside},
        {"into it again", -0.08f, kGoingIn},
        {"and through", 1, kInside},
        {"into it from the room", 0.05f, kGoingOut},
        {"and back into the room", 1, kInside},
        {"a long stride past its middle", -0.08f, kGoingOut},
        {"and out", -1, kOutside},
        {"through it within a frame", 1, kInside},
        {"and out within a frame", -1, kOutside}};
    for (const auto& [what, z, state] : steps) {
        play.StandAt(z);
        EXPECT_EQ(Now(), state) << what;
    }
}

TEST_F(Crossing, WalkingRoundTheDoorIsNoCrossingAndItCanBeEnteredFromBehind) {
    // Two units to the side, the user passes the door's plane without going through its frame.
    play.StandAt(-1, 1, -2);
    play.StandAt(1, 1, -2);
    play.StandAt(1, -1);
    EXPECT_EQ(Now(), kOutside);
    play.StandAt(0.08f, -1);
    play.StandAt(-1, -1);
    // The user is now at z = -1, which was outside in the test above. What counts is the crossing
    // and not the side of the door.
    EXPECT_EQ(Now(), kInside);
}

TEST_F(Crossing, TheFrameShowsTheOtherWorld) {
    EXPECT_TRUE(ShowsRoomAt(kMiddle));
    EXPECT_FALSE(ShowsRoomAt(kTopLeft));

    // One jump from -3 to 3 leads through the door. Looking away from it, the user sees the room
    // everywhere, and on turning round sees the yard through the frame.
    play.StandAt(3);
    EXPECT_TRUE(ShowsRoomAt(kMiddle) && ShowsRoomAt(kTopLeft));
    play.StandAt(3, -1);
    EXPECT_FALSE(ShowsRoomAt(kMiddle));
    EXPECT_TRUE(ShowsRoomAt(kTopLeft));
}

TEST_F(Crossing, NoPictureOfItFlashesTheWrongWorld) {
    // In and out again, so once forwards and once backwards.
    for (const float facing : {1.0f, -1.0f}) {
        for (int step = -32; step <= 32; ++step) {
            // Runs from -0.4 up to 0.4 at step 0 and back to -0.4, in strides of 0.025, so that
            // pictures are taken on both sides and inside the frame.
            const float z = 0.4f - 0.025f * float(std::abs(step));
            play.StandAt(z, facing);
            // Looking along z, the user sees the room first through the portal and then around
            // them. Looking the other way, they see the yard throughout, at last through the door
            // behind which it lies.
            EXPECT_EQ(ShowsRoomAt(kMiddle), facing > 0) << "at " << z << " in step " << step;
        }
        EXPECT_EQ(Now(), kOutside);
    }
}

TEST_F(Crossing, ADoorHiddenWhileTheUserStandsInItLeavesTheLayersRight) {
    const auto door = play.Object("door")->Get<AnyWhereDoor>();
    // The second round would show any layer or state that the first had left changed.
    for (int time = 0; time < 2; ++time) {
        play.StandAt(-0.08f);
        EXPECT_EQ(Now(), kGoingIn);
        door->Hide();
        // The user leaves while the door is hidden, so it must take its layer back without having
        // watched the step out.
        play.StandAt(-3);
        EXPECT_FALSE(ShowsRoomAt(kMiddle));
        door->Show();
        play.Wait();
        EXPECT_EQ(Now(), kOutside);
    }
}

TEST_F(Crossing, TwoDoorsTouchNoOtherLayer) {
    play.StandAt(1);
    // The other door stands at x = 3. It is passed from behind while the user is already inside
    // the first.
    play.StandAt(1, 1, 3);
    play.StandAt(-1, 1, 3);
    // Both doors turn on the same layer. Adding 512 twice would make 2423, which switches 512 and
    // 1024 off and 2048 on.
    EXPECT_EQ(Camera::Main()->cullingMask, kInsideLayers);
}

TEST_F(Crossing, ADoorKeepsItsViewWhenItsTwinIsHidden) {
    play.Object("other")->Get<AnyWhereDoor>()->Hide();
    for (const auto& part : play.Object("door")->FindAllBelow<Renderer>()) {
        // Both rooms are green, so a stale picture or the twin's would go unnoticed. Only a fresh
        // view of this door's own room can be red.
        if (part->Self()->layer == 9) part->OwnMaterial()->color = kRed;
    }
    play.Wait();
    EXPECT_THAT(PixelAtShare(play.desktop.player.ReadScreen(), kMiddle), NearColor(kRed));
}

}  // namespace
}  // namespace arshow

/*
 * Runs a session in a simulated room, first to see which frame source it picks and which states it
 * passes through, then to see the camera follow the device. Sources are children of the rig's top
 * object, and their order is the order of preference. State changes are recorded through a
 * listener that is attached before the first step.
 */
#include "ar/ArSession.h"

#include "ar/Rig.h"

namespace arshow {
namespace {

using enum Availability;
using enum SessionState;

TEST(ArSession, RunsOnTheFirstSourceThatTheDeviceOffers) {
    struct Case {
        DeviceSettings device;
        std::vector<Availability> report;
        std::vector<SessionState> states;
    };
    const std::vector good{Assembling, Assembled, Ready, Running};
    // Each report lists the disabled source, the motion source and the camera source in turn. Once
    // one is available, the next is not examined and stays NotSelected. Motion needs the camera as
    // well, so a refused or absent camera rules out both.
    const Case cases[] = {
        {{}, {Disabled, Available, NotSelected}, good},
        {{.motion = false}, {Disabled, Unavailable, Available}, good},
        {{.cameraPermission = CameraPermission::OnRequest}, {Disabled, Available, NotSelected}, good},
        {{.cameraPermission = CameraPermission::Refused},
         {Disabled, Unavailable, Unavailable},
         {Assembling, Broken}},
        {{.camera = false}, {Disabled, Unavailable, Unavailable}, {Assembling, Broken}},
    };
    for (const Case& expected : cases) {
        Rig rig({.device = expected.device});
        rig.top->AddChild("Off")->Add<CameraFrameSource>()->SetEnabled(false);
        rig.top->AddChild("Motion")->Add<MotionFrameSource>();
        rig.top->AddChild("Camera")->Add<CameraFrameSource>();
        const auto session = rig.top->Add<ArSession>();
        std::vector<SessionState> states;
        session->stateChanged.Listen(session, [&](SessionState state) { states.push_back(state); });

        rig.Run(1);
        EXPECT_THAT(states, testing::IsEmpty());
        rig.Run(4);
        EXPECT_EQ(states, expected.states);
        std::vector<Availability> report;
        for (const auto& [source, availability] : session->AvailabilityReport()) {
            report.push_back(availability);
            // The chosen source must be the one marked Available, and no other.
            EXPECT_EQ(source == session->ChosenSource(), availability == Available);
        }
        EXPECT_EQ(report, expected.report);
    }
}

TEST(ArSession, MovesTheCameraWithTheDeviceUntilItIsStopped) {
    Rig rig;
    const auto source = rig.top->Add<MotionFrameSource>();
    const auto session = rig.top->Add<ArSession>();
    rig.Run(3);
    EXPECT_EQ(rig.tracking.PictureIndex(), 0);
    // The world's origin is where the device started, 1.5 m above the floor, so a height of 1
    // becomes -0.5. The view slopes down at 45 degrees and its centre meets the floor one metre
    // on, at y = -1.5.
    rig.Look({1, 1, 1}, {1, 0, 2});
    EXPECT_THAT(rig.camera->Position(), IsCloseTo({1, -0.5f, 1}));
    EXPECT_THAT(source->HitTestHorizontalPlane({0.5f, 0.5f}), testing::ElementsAre(IsCloseTo({1, -1.5f, 2})));

    session->Stop();
    rig.Look({0, 1, 0}, {0, 1, 4});
    // Stopping leaves the camera at its last pose but gives up the picture and the frame.
    EXPECT_THAT(rig.camera->Position(), IsCloseTo({1, -0.5f, 1}));
    EXPECT_EQ(rig.tracking.PictureIndex(), -1);
    EXPECT_EQ(rig.room.Frame(), nullptr);
}

}  // namespace
}  // namespace arshow

/*
 * Loads samples on a player whose workers run at their own pace. Each sample is sent twice, two
 * frames apart, the second time from another thread. The mailbox then tells when it has loaded or
 * failed.
 */
#include <thread>

#include "device/Room.h"
#include "kit/Play.h"

namespace arshow {
namespace {

/// A player whose frames do not wait for the workers, as on a phone. Above all for the thread sanitizer.
class FreeRunningWorkers : public testing::Test {
protected:
    FreeRunningWorkers() { room.Carry({{0, 1.5f, 2.5f}}); }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) player.RunFrame(1.0f / 30);
    }

    // Outlives the player, which uses its folder, because members are destroyed in reverse order.
    TestData data;
    Room room{SamplePath("rooms/gallery.json"), 60};
    Mailbox mailbox;
    Player player{{.engine = {.application = {.dataFolder = data.Path()},
                              .graphics = {.screen = {45, 80}, .smoothEdges = false},
                              .sound = SoundOutput::Loopback}}};
};

TEST_F(FreeRunningWorkers, TasksEndInTheMiddleOfTheirWorkAndTheNextOneLoads) {
    for (const char* sample : {"video", "map", "map-building", "portal", "audio", "script", "block"}) {
        SCOPED_TRACE(sample);
        player.SendCommand(SampleCommand(sample));
        RunFrames(2);
        // Drops a finish the first command may have posted already, so that the loop below waits
        // for the second.
        mailbox.Take("UNITY_LOADFINISH");

        std::jthread([&] { player.SendCommand(SampleCommand(sample)); }).join();
        while (!mailbox.Take("UNITY_LOADFINISH")) {
            RunFrames(1);
            ASSERT_EQ(mailbox.Take("U3d_ErrorData"), std::nullopt);
        }
        RunFrames(20);
    }
}

}  // namespace
}  // namespace arshow

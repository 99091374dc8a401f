#include "device/Room.h"
#include "support/LogCatcher.h"
#include "support/TempFolder.h"

namespace arshow {
namespace {

TEST(RoomFile, AnErrorNamesTheFileAndTheKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sise": [6, 3, 8]})", "sise"},
        {R"({"size": [6, 0, 8]})", "size"},
        {R"({"start": {"at": [0, 1]}})", "start.at"},
        {R"({"location": {"latitude": 95}})", "location.latitude"},
        {R"({"posters": [{"image": "absent.png"}]})", "posters[0].image"},
        {R"({"posters": [{"image": "room.json", "width": 0}]})", "posters[0].width"},
        {R"({"device": {"vendorEngine": "Sulking"}})", "device.vendorEngine"},
        {R"({"device": {"motion": 1}})", "device.motion"},
        {R"({"device": {"wings": false}})", "wings"},
    };
    const TempFolder folder;
    for (const auto& [text, key] : cases) {
        const auto read = [file = folder.Write("room.json", text)] { Room room(file, 60); };
        EXPECT_THAT(read, testing::AllOf(FailsWith("room.json"), FailsWith(key))) << text;
    }
}

TEST(RoomFile, DeviceSettingsTakeATruthOrAName) {
    const TempFolder folder;
    {
        Room room(folder.Write("room.json", R"({"device": {"motion": false, "vendorEngine": false,
            "cameraPermission": false, "location": false}})"),
                  60);
        EXPECT_TRUE(room.Abilities().camera);
        EXPECT_FALSE(room.Abilities().motion);
        EXPECT_FALSE(room.Abilities().planes);
        EXPECT_EQ(room.VendorServiceState(), VendorService::DeviceNotCompatible);
        EXPECT_FALSE(room.RequestCameraPermission());
        EXPECT_FALSE(room.IsLocationAllowed());
    }
    Room room(folder.Write("room.json", R"({"device": {"planes": true, "vendorEngine": "TooOld",
        "cameraPermission": "OnRequest"}})"),
              60);
    EXPECT_TRUE(room.Abilities().planes);
    EXPECT_EQ(room.VendorServiceState(), VendorService::TooOld);
    EXPECT_FALSE(room.HasCameraPermission());
    EXPECT_TRUE(room.RequestCameraPermission());
    EXPECT_TRUE(room.HasCameraPermission());
}

}  // namespace
}  // namespace arshow

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/Device.h"

namespace arshow {

class RecordFields;

/// A picture anywhere in the room. Unturned, it stands upright and is seen from -z; turned by 90 about x, it
/// lies on the floor.
struct Poster {
    std::string image;
    Vector3 at{0, 1.5f, 3.99f};
    Vector3 rotation;
    float width = 0.8f;
    /// What the file that `image` names holds.
    std::shared_ptr<const Picture> picture;

    void Fields(RecordFields& fields);
};

/// Where the device is at first, and the point it looks at.
struct RoomStart {
    Vector3 at{0, 1.5f, 0};
    Vector3 look{0, 1.5f, 4};

    void Fields(RecordFields& fields);
};

/// Where on earth the room's origin lies, and the bearing of its +z.
struct RoomLocation {
    double latitude = 31.2304;
    double longitude = 121.4737;
    float heading = 0;

    void Fields(RecordFields& fields);
};

enum class CameraPermission {
    Granted,
    Refused,
    /// Granted once it is asked for.
    OnRequest,
    /// The user grants it when asked, and the system withholds it all the same.
    Blocked,
    /// Good for opening the camera once, and refused from then on.
    OneTime,
};
inline auto EnumNames(CameraPermission) {
    return std::array{"Granted", "Refused", "OnRequest", "Blocked", "OneTime"};
}

enum class LocationService { On, Off, Fails, TimesOut };
inline auto EnumNames(LocationService) { return std::array{"On", "Off", "Fails", "TimesOut"}; }

/// What the simulated phone can do. In a room file each is true or false, or a member's name.
struct DeviceSettings {
    bool camera = true;
    bool motion = true;
    bool planes = true;
    bool compass = true;
    VendorService vendorEngine = VendorService::Ready;
    CameraPermission cameraPermission = CameraPermission::Granted;
    LocationService location = LocationService::On;
};

/// What a room file says. The floor is y = 0, centred on the origin.
struct RoomPlan {
    Vector3 size{6, 3, 8};
    /// Rooms of different seeds have no detail in common.
    int seed = 1;
    RoomStart start;
    std::vector<Poster> posters;
    RoomLocation location;
    DeviceSettings device;
};

/// Reads the file and its posters, whose paths are relative to it. An error names the file and the key.
RoomPlan ReadRoomFile(const std::string& file);

}  // namespace arshow

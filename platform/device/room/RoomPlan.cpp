/*
 * Turns a room file into a checked plan. The file is parsed strictly, the device's settings are
 * then read from the JSON object kept aside for them, the ranges are checked, and the posters'
 * pictures are loaded last. The range checks and picture failures throw an Error that starts with
 * the file and the key, and no partly read plan is returned.
 */
#include "device/room/RoomPlan.h"

#include <cmath>

#include "core/Error.h"
#include "core/Record.h"
#include "media/Pictures.h"

namespace arshow {
namespace {

constexpr float kSmallestSide = 1;
constexpr float kLargestSide = 1000;

/// The plan as its file has it. The device's settings, which take either a truth or a name, are read apart.
struct RoomFile : RoomPlan {
    JsonObject settings;

    // The key "device" fills `settings`, not the inherited `device`, which keeps its defaults
    // until ReadRoomFile converts the settings.
    void Fields(RecordFields& fields) {
        fields.Add("size", size).Add("seed", seed).Add("start", start).Add("posters", posters);
        fields.Add("location", location).Add("device", settings);
    }
};

DeviceSettings ReadSettings(const JsonReader& reader) {
    DeviceSettings settings;
    std::vector<std::string_view> keys;
    // An absent key keeps the default, and so does true; false stores `withheld`, and text is read
    // as a value of T. For location, false gives Off, true leaves On, and "Fails" gives Fails.
    const auto read = [&]<class T>(std::string_view key, T& value, T withheld) {
        keys.push_back(key);
        const std::optional<JsonReader> member = reader.Member(key);
        if (!member) return;
        if (member->IsText()) return ReadValue(*member, value);
        bool offered = true;
        member->Read(offered);
        if (!offered) value = withheld;
    };
    read("camera", settings.camera, false);
    read("motion", settings.motion, false);
    read("planes", settings.planes, false);
    read("compass", settings.compass, false);
    read("vendorEngine", settings.vendorEngine, VendorService::DeviceNotCompatible);
    read("cameraPermission", settings.cameraPermission, CameraPermission::Refused);
    read("location", settings.location, LocationService::Off);
    // `read` has collected the keys as it went, so this must follow the last call of it; a setting
    // read further down would not count as expected.
    reader.ExpectOnly(keys);
    return settings;
}

// An image path that starts with a slash is used as it is; another is looked up beside the room
// file, so cat.png named by a file in rooms becomes rooms/cat.png.
std::shared_ptr<const Picture> ReadPoster(const std::string& roomFile, const std::string& image) {
    const std::string folder = FolderOf(roomFile);
    const std::string path = image.starts_with('/') || folder.empty() ? image : folder + '/' + image;
    return std::make_shared<const Picture>(DecodePicture(ReadFile(path), path));
}

}  // namespace

void Poster::Fields(RecordFields& fields) {
    fields.Add("image", image).Add("at", at).Add("rotation", rotation).Add("width", width);
}

void RoomStart::Fields(RecordFields& fields) { fields.Add("at", at).Add("look", look); }

void RoomLocation::Fields(RecordFields& fields) {
    fields.Add("latitude", latitude).Add("longitude", longitude).Add("heading", heading);
}

RoomPlan ReadRoomFile(const std::string& file) {
    auto plan = ReadRecord<RoomFile>(AsText(ReadFile(file)), file, Reading::Strict);
    if (plan.settings) plan.device = ReadSettings(plan.settings.Reader(file + ".device", Reading::Strict));
    // Clamping leaves a size within the limits unchanged, so a difference means that at least one
    // side is out of range.
    if (plan.size != glm::clamp(plan.size, kSmallestSide, kLargestSide)) {
        throw Error("{}: each side of size must be from {} to {} metres", file, kSmallestSide, kLargestSide);
    }
    // The poles are excluded because FixAt divides by the radius of the circle of latitude, which
    // shrinks to nothing there.
    if (std::abs(plan.location.latitude) >= 90) {
        throw Error("{}: location.latitude must lie between -90 and 90", file);
    }
    for (std::size_t i = 0; i < plan.posters.size(); ++i) {
        Poster& poster = plan.posters[i];
        if (poster.width <= 0) throw Error("{}: posters[{}].width must be positive", file, i);
        // Caught and thrown again so that the message gains the room file and the poster's index,
        // which ReadPoster does not know.
        try {
            poster.picture = ReadPoster(file, poster.image);
        } catch (const Error& error) {
            throw Error("{}: posters[{}].image: {}", file, i, error.what());
        }
    }
    // The plan without the settings, which have been read.
    return std::move(static_cast<RoomPlan&>(plan));
}

}  // namespace arshow

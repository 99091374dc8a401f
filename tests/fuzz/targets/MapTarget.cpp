/*
 * Feeds map files to the decoder and then to the search for a camera's pose. One frame, taken when
 * the target is made, serves as the view for the seeds and for each run. Run decodes the map,
 * searches it and refines the pose found; Mutate decodes it, drops or distorts a range of points
 * and encodes it again. Both go through MapIn, which mends the checksum, so that changed bytes get
 * past it to the code behind.
 */
#include <cstring>

#include "core/Error.h"
#include "device/Room.h"
#include "fuzz/targets/Target.h"
#include "kit/Play.h"
#include "render/Graphics.h"
#include "vision/maps/Localizer.h"
#include "vision/maps/PlaceSearch.h"

namespace arshow::fuzz {
namespace {

using namespace mapping;

/// What the camera sees in the gallery, where the sample's map was made.
DeviceFrame LookAtGallery() {
    const Graphics graphics({.screen = {360, 640}});
    Room room(SamplePath("rooms/gallery.json"), 60);
    room.Carry({{0.2f, 1.5f, 0.3f}, FromEuler({10, 0, 0})});
    room.StartCamera();
    room.Step(0);
    return *room.Frame();
}

/// Puts the checksum right first.
std::optional<SpatialMap> MapIn(std::string file) {
    if (file.size() >= sizeof(std::uint64_t)) {
        // The checksum is the last eight bytes and covers those before it: in a file of 100 bytes,
        // the first 92. A file shorter than eight bytes goes to the decoder as it is.
        const std::size_t summed = file.size() - sizeof(std::uint64_t);
        const std::uint64_t sum = MapChecksum(AsBytes(file).first(summed));
        std::memcpy(&file[summed], &sum, sizeof sum);
    }
    try {
        return DecodeMap(AsBytes(file));
    } catch (const Error&) {
        return {};
    }
}

void Distort(std::span<MapPoint> points, Dice& dice) {
    // A copy, because the point it comes from may itself be changed while the others still need
    // its old values. The points must not be empty.
    const MapPoint other = dice.Pick(points);
    const float number = dice.HostileFloat();
    const int axis = int(dice.Below(3));
    const std::function<void(MapPoint&)> changes[] = {
        [&](MapPoint& point) { point.position[axis] = number; },
        [&](MapPoint& point) { point.position[axis] *= number; },
        [&](MapPoint& point) { point.position[axis] += number; },
        [&](MapPoint& point) { point.position *= number; },
        [&](MapPoint& point) { point.position = other.position; },
        [&](MapPoint& point) { point.descriptor = other.descriptor; },
        [&](MapPoint& point) { point.descriptor = dice.Pick(points).descriptor; },
    };
    // One change is picked for the whole range, with one axis and one number, so setting a
    // coordinate flattens the points onto a plane.
    std::ranges::for_each(points, dice.Pick(changes));
}

/// The input is a map file, in which a camera looks for itself. A pose that it finds has to be finite.
class MapFileTarget final : public Target {
public:
    Inputs Seeds() const override {
        const std::string whole = FilesIn(SamplePath("maps"), "gallery.map").begin()->second;
        SpatialMap inSight{.name = "In sight"};
        const KnownPlace place(MapIn(whole)->points);
        const auto fit = SearchPlace(view, frame.motion->rotation, place.points, place.index);
        // This seed keeps just the points matched in the view, so a change to them bears on the
        // pose.
        for (const Match match : fit.value().matches) inSight.points.push_back(place.points[match.point]);
        return {{"whole", whole}, {"in-sight", std::string(AsText(EncodeMap(inSight)))}};
    }

    bool Run(const std::string& input) override {
        const auto map = MapIn(input);
        if (!map) return false;
        const KnownPlace place(map->points);
        const auto found = SearchPlace(view, frame.motion->rotation, place.points, place.index);
        if (!found) return false;
        const Pose pose = FitPoseNear(view, place.points, Guess::After(found->pose, {})).pose;
        // A NaN or infinity in any component carries through the lengths and their sum, so one
        // test covers both parts. A coordinate beyond about 1.8e19 fails too, as its square
        // overflows a float.
        if (!std::isfinite(glm::length(pose.position) + glm::length(pose.rotation)))
            throw Error("The pose is not finite");
        return true;
    }

    std::optional<std::string> Mutate(const std::string& input, Dice& dice, ByteMutator) override {
        auto map = MapIn(input);
        if (!map || map->points.empty()) return {};
        std::vector<MapPoint>& points = map->points;
        const std::size_t from = dice.OneIn(2) ? 0 : dice.Below(points.size());
        // The range stays inside the list: with 10 points and from at 4, count is 6 or a number
        // from 1 to 6.
        const std::size_t count = dice.OneIn(2) ? points.size() - from : 1 + dice.Below(points.size() - from);
        if (dice.OneIn(6)) {
            points.erase(points.begin() + from, points.begin() + from + count);
        } else {
            // The points are copied from a temporary, since appending may move the list that is
            // being read.
            if (dice.OneIn(6)) std::ranges::copy(std::vector(points), std::back_inserter(points));
            Distort(std::span(points).subspan(from, count), dice);
        }
        return std::string(AsText(EncodeMap(*map)));
    }

private:
    // Declared before the view, which is built from it; members are initialized in this order.
    const DeviceFrame frame = LookAtGallery();
    const View view{frame.camera};
};

}  // namespace

std::unique_ptr<Target> MakeMapTarget() { return std::make_unique<MapFileTarget>(); }

}  // namespace arshow::fuzz

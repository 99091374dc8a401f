/*
 * Checks how precisely a camera is placed in a known map, and how the cost grows with the map.
 * Simulated halls are turned into a map of one hall and a map of ten, and pictures of the first
 * hall are shot along a second walk. Each picture is localized from scratch in the large map for
 * the worst errors. The same pictures are then localized in both maps to compare the time.
 */
#include "core/WorkerPool.h"
#include "support/Goals.h"
#include "vision/maps/Geometry.h"
#include "vision/maps/Hall.h"

using namespace arshow;
using namespace arshow::studio;

namespace {

const Size kPictureSize{480, 640};
const Vector3 kExhibit{0, 1, 2};
const std::vector<Pose> kBuildingWalk = Walk({-2, 1.5f, 0}, {2, 1.5f, 0}, kExhibit, 18);
// Crosses the hall the other way, at changing height and depth, so the pictures are not taken from
// the poses that built the map.
const std::vector<Pose> kVisits = Walk({1.5f, 1.2f, -1}, {-1.5f, 1.8f, 0.8f}, kExhibit, 9);

/// The map of the first hall, among those of so many halls in all.
std::shared_ptr<KnownPlace> MapOfHalls(int count) {
    std::vector<MapPoint> points;
    for (int hall = 0; hall < count; ++hall) {
        for (MapPoint point : MapOf(Hall(hall + 1, kPictureSize), kBuildingWalk, MotionSensor(1))) {
            // Sets the halls 10 apart along x: hall 0 stays where it is and hall 3 moves by 30.
            // The first hall therefore has the same coordinates in a map of any size.
            point.position.x += 10 * hall;
            points.push_back(point);
        }
    }
    return std::make_shared<KnownPlace>(std::move(points));
}

/// What a device that has just started makes of its first picture.
std::optional<Pose> Localize(const std::shared_ptr<KnownPlace>& place, const CameraPicture& picture,
                             const Pose& camera) {
    Localizer localizer(place);
    const Pose motion = MotionSensor().Feel(camera);
    // The first call hands the picture over, and its own result is dropped. Once the workers are
    // idle, the second call with the same picture and motion can return the pose they found, or
    // nothing if they found none.
    localizer.Track(picture, motion);
    WorkerPool::Get().WaitUntilIdle();
    return localizer.Track(picture, motion).pose;
}

}  // namespace

int main() {
    WorkerPool pool;
    const auto small = MapOfHalls(1), large = MapOfHalls(10);
    const Hall hall(1, kPictureSize);
    // The map's coordinates start from the first pose of the building walk, so true poses and
    // positions must pass through this before they are compared with localized ones.
    const Pose toMap = StartingFrame(kBuildingWalk[0]).Inverse();

    std::vector<CameraPicture> pictures;
    float metres = 0, degrees = 0;
    for (const Pose& camera : kVisits) {
        // A picture that could not be localized counts as the identity pose, so it enters the
        // worst figures instead of being left out.
        const Pose pose = Localize(large, pictures.emplace_back(hall.Shoot(camera)), camera).value_or(Pose());
        // Compares where the exhibit lies as seen from the camera, under the found pose and under
        // the true one. A distance of 0.03 is reported as 3 cm.
        metres =
            std::max(metres, glm::distance(pose.Inverse() * (toMap * kExhibit), camera.Inverse() * kExhibit));
        degrees = std::max(degrees, mapping::DegreesBetween(pose, toMap * camera));
    }
    bench::ReportAtMost("Maps: worst misplacement, built with drifting motion", 100 * metres, 3, "cm");
    bench::ReportAtMost("Maps: worst turn, built with drifting motion", degrees, 1, "degrees");

    const auto visitAll = [&](const std::shared_ptr<KnownPlace>& place) {
        // The returned function refers to the caller's pointer and does not copy it, so that
        // pointer must outlive it.
        return [&] {
            for (std::size_t visit = 0; visit < kVisits.size(); ++visit) {
                Localize(place, pictures[visit], kVisits[visit]);
            }
        };
    };
    // Processor time includes what the worker threads spend on the search, which the wall clock
    // would partly hide.
    bench::ReportRatio("Maps: localizing in a map ten times larger",
                       bench::Compare(visitAll(large), visitAll(small), 5, bench::Clock::Processor), 3);
}

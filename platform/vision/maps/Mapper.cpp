/*
 * Grows a map in stages, each computed on the worker pool from a copy of the one before. Add
 * collects the finished stage, publishes its points and correction, and only then may start the
 * next, so stages never overlap.
 */
#include "vision/maps/Mapper.h"

#include <algorithm>
#include <utility>

#include "core/WorkerPool.h"
#include "vision/maps/Geometry.h"
#include "vision/maps/Survey.h"

namespace arshow {

using namespace mapping;

namespace {

// A picture is a key frame unless there is one from about the same place and heading.
constexpr float kKeyMetres = 0.2f;
constexpr float kKeyDegrees = 15;

}  // namespace

struct Mapper::Stage {
    Survey survey;
    std::vector<MapPoint> surePoints;
};

void Mapper::Add(const CameraPicture& picture, const Pose& motion) {
    std::shared_ptr<const Stage> stage;
    if (latest.valid()) {
        // Pictures that come while a stage is being made are dropped, and their motions are not
        // noted, so a later one from there can still become a key frame.
        if (latest.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        stage = latest.get();
        // Points at the list but shares ownership of the whole stage, which lives as long as a
        // caller holds the list.
        points = {stage, &stage->surePoints};
        const KeyFrame& frame = stage->survey.frames.back();
        correction = frame.pose * frame.motion.Inverse();
    }
    if (IsNewView(motion)) {
        keyMotions.push_back(motion);
        latest = WorkerPool::Get().Submit([stage, picture, motion]() mutable -> std::shared_ptr<const Stage> {
            // Emptying the captured pointer ends this job's hold on the old stage once its survey
            // is copied.
            Survey survey = stage ? std::exchange(stage, {})->survey : Survey();
            survey.Add(picture, motion);
            std::vector<MapPoint> sure = survey.SurePoints();
            return std::make_shared<Stage>(Stage{std::move(survey), std::move(sure)});
        });
    }
}

std::function<std::vector<MapPoint>()> Mapper::FinishingJob() const {
    return [latest = latest] {
        // Waits for a stage still being made.
        Survey survey = latest.valid() ? latest.get()->survey : Survey();
        survey.Settle();
        return survey.SurePoints();
    };
}

bool Mapper::IsNewView(const Pose& motion) const {
    return std::ranges::none_of(keyMotions, [&](const Pose& key) {
        return glm::distance(key.position, motion.position) < kKeyMetres &&
               DegreesBetween(key, motion) < kKeyDegrees;
    });
}

}  // namespace arshow

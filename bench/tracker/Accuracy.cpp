#include "tracker/Accuracy.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/WorkerPool.h"
#include "support/Goals.h"
#include "tracker/Clips.h"

namespace arshow::bench {
namespace {

constexpr int kFramesToFind = 3;
constexpr float kTolerance = 5;

/// What came of the frames of some clips.
struct Tally {
    void Add(const Tally& other) {
        frames += other.frames;
        errors.insert(errors.end(), other.errors.begin(), other.errors.end());
        jitter = std::max(jitter, other.jitter);
    }
    double PercentTracked() const {
        return 100.0 * std::ranges::count_if(errors, [](float error) { return error <= kTolerance; }) /
               frames;
    }
    double MedianError() {
        std::ranges::sort(errors);
        return errors.empty() ? NAN : errors[errors.size() / 2];
    }

    int frames = 0;
    std::vector<float> errors;  ///< Of the worst corner, for each frame in which the target was found.
    double jitter = 0;          ///< The root mean square of the worst corner's step between frames.
};

Tally Play(const Condition& condition, const std::shared_ptr<const TargetPicture>& target,
           const cv::Mat1b& shown, const cv::Mat1b& clutter, int take) {
    studio::Camera camera(kClipSize, clutter);
    ImageTracker tracker;
    tracker.Add(target);
    Tally tally;
    std::optional<Pose> before;
    double squaredSteps = 0;
    for (int frame = 0; frame < kClipFrames; ++frame) {
        const studio::Print print = condition.PrintAt(shown, camera, frame, take);
        const std::vector<Sighting> sightings = tracker.Track(camera.Shoot({print}, condition.lighting));
        WorkerPool::Get().WaitUntilIdle();
        if (frame < kFramesToFind && condition.subject != Subject::Absent) continue;
        ++tally.frames;
        if (sightings.empty()) continue;
        const Pose pose = sightings.front().pose;
        tally.errors.push_back(camera.CornerError(pose, print));
        if (before) squaredSteps += std::pow(camera.CornerError(pose, {shown, *before}), 2);
        before = pose;
    }
    if (tally.errors.size() > 1) tally.jitter = std::sqrt(squaredSteps / (tally.errors.size() - 1));
    return tally;
}

}  // namespace

void ReportAccuracy(const std::vector<Photograph>& photographs) {
    std::vector<std::shared_ptr<const TargetPicture>> targets;
    targets.reserve(photographs.size());
    for (const Photograph& photograph : photographs) {
        targets.push_back(std::make_shared<TargetPicture>(studio::ToPicture(photograph.picture)));
    }

    Tally present, absent;
    double worstCondition = 100, jitter = 0;
    fmt::print("{:<22}{:>8}{:>8}{:>14}{:>16}\n", "condition", "frames", "found", "within 5 px",
               "median error");
    for (const Condition& condition : Conditions()) {
        const bool isAbsent = condition.subject == Subject::Absent;
        Tally tally;
        for (std::size_t take = 0; take < photographs.size(); ++take) {
            const cv::Mat1b& shown = photographs[(take + isAbsent) % photographs.size()].picture;
            tally.Add(Play(condition, targets[take], shown, Clutter(photographs, take), take));
        }
        fmt::print("{:<22}{:>8}{:>8}", condition.name, tally.frames, tally.errors.size());
        if (!isAbsent) {
            fmt::print("{:>12.1f} %{:>13.3f} px", tally.PercentTracked(), tally.MedianError());
            worstCondition = std::min(worstCondition, tally.PercentTracked());
        }
        fmt::print("\n");
        if (condition.subject == Subject::Still) jitter = tally.jitter;
        (isAbsent ? absent : present).Add(tally);
    }

    ReportAtLeast("Tracker: frames with all corners within 5 px", present.PercentTracked(), 98, "%");
    ReportAtLeast("Tracker: the same under the worst condition", worstCondition, 95, "%");
    ReportAtMost("Tracker: median error of the worst corner", present.MedianError(), 0.4, "px");
    ReportAtMost("Tracker: jitter on the least steady still picture", jitter, 0.1, "px");
    ReportAtMost("Tracker: found when absent", absent.errors.size(), 0, "frames");
}

}  // namespace arshow::bench

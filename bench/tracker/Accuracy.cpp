#include "tracker/Accuracy.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "core/WorkerPool.h"
#include "support/Goals.h"
#include "tracker/Clips.h"
#include "tracker/Compression.h"

namespace arshow::bench {
namespace {

constexpr int kFramesToFind = 3;
constexpr float kTolerance = 5;
constexpr float kWrong = 20;  // Pixels off at which a pose shown is plainly in the wrong place.

/// A frame in which the show would have stood in the wrong place.
struct Miss {
    std::string picture;
    int frame = 0;
    float error = 0;
};

/// What came of the frames of some clips.
struct Tally {
    void Add(const Tally& other) {
        frames += other.frames;
        errors.insert(errors.end(), other.errors.begin(), other.errors.end());
        misses.insert(misses.end(), other.misses.begin(), other.misses.end());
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
    std::vector<Miss> misses;
    /// The root mean square, over pairs of frames, of how far the worst corner's error moved from one to the
    /// next: how much the show would shake on the print.
    double jitter = 0;
};

std::vector<cv::Point2f> ErrorsOfCorners(const studio::Camera& camera, const Pose& pose,
                                         const studio::Print& print) {
    const auto seen = camera.Corners(pose, print.picture.size());
    const auto real = camera.Corners(print.pose, print.picture.size());
    std::vector<cv::Point2f> errors;
    errors.reserve(seen.size());
    for (std::size_t i = 0; i < seen.size(); ++i) errors.push_back(seen[i] - real[i]);
    return errors;
}

Tally Play(const Condition& condition, const std::shared_ptr<const TargetPicture>& target,
           const Photograph& shown, const cv::Mat1b& clutter, int take) {
    studio::Camera camera(kClipSize, clutter);
    std::vector<CameraPicture> clip;
    clip.reserve(kClipFrames);
    for (int frame = 0; frame < kClipFrames; ++frame)
        clip.push_back(condition.Shoot(shown.picture, camera, frame, take));
    if (condition.bitRate > 0) clip = ThroughH264(clip, condition.bitRate, kFramesPerSecond);

    ImageTracker tracker;
    tracker.Add(target);
    Tally tally;
    std::optional<std::vector<cv::Point2f>> before;
    double squaredSteps = 0;
    int steps = 0;
    for (int frame = 0; frame < kClipFrames; ++frame) {
        const std::vector<Sighting> sightings = tracker.Track(clip[frame]);
        WorkerPool::Get().WaitUntilIdle();
        if (frame < kFramesToFind && condition.subject != Subject::Absent) continue;
        ++tally.frames;
        if (sightings.empty()) {
            before.reset();
            continue;
        }
        const studio::Print truth = condition.PrintAt(shown.picture, camera, frame, take);
        const Pose pose = sightings.front().pose;
        const float error = condition.subject == Subject::Absent ? INFINITY : camera.CornerError(pose, truth);
        tally.errors.push_back(error);
        if (error > kWrong) tally.misses.push_back({shown.name, frame, error});
        if (condition.subject == Subject::Absent) continue;
        const std::vector<cv::Point2f> now = ErrorsOfCorners(camera, pose, truth);
        if (before) {
            double step = 0;
            for (std::size_t i = 0; i < now.size(); ++i)
                step = std::max<double>(step, cv::norm(now[i] - (*before)[i]));
            squaredSteps += step * step;
            ++steps;
        }
        before = now;
    }
    if (steps > 0) tally.jitter = std::sqrt(squaredSteps / steps);
    return tally;
}

/// Plays every picture under a condition, several at once. Each take has its own tracker, so the figures do
/// not depend on how many run together.
Tally PlayAll(const Condition& condition, const std::vector<std::shared_ptr<const TargetPicture>>& targets,
              const std::vector<Photograph>& pictures) {
    constexpr unsigned kAtOnce = 6;
    const bool isAbsent = condition.subject == Subject::Absent;
    std::vector<Tally> takes(pictures.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t take = next++; take < pictures.size(); take = next++) {
            const Photograph& shown = pictures[(take + isAbsent) % pictures.size()];
            takes[take] =
                Play(condition, targets[take], shown, Clutter(pictures, take), static_cast<int>(take));
        }
    };
    std::vector<std::jthread> threads;
    threads.reserve(kAtOnce);
    for (unsigned thread = 0; thread < kAtOnce; ++thread) threads.emplace_back(work);
    threads.clear();
    Tally tally;
    for (const Tally& take : takes) tally.Add(take);
    return tally;
}

}  // namespace

void ReportAccuracy(const std::vector<Photograph>& pictures, const std::string& only) {
    std::vector<std::shared_ptr<const TargetPicture>> targets;
    targets.reserve(pictures.size());
    for (const Photograph& picture : pictures) {
        targets.push_back(std::make_shared<TargetPicture>(studio::ToPicture(picture.picture)));
    }

    Tally present, absent;
    double worstCondition = 100, jitter = 0;
    fmt::print("{:<26}{:>7}{:>7}{:>13}{:>15}{:>11}{:>8}\n", "condition", "frames", "found", "within 5 px",
               "median error", "jitter", "> 20 px");
    for (const Condition& condition : Conditions()) {
        if (!std::string_view(condition.name).starts_with(only)) continue;
        const bool isAbsent = condition.subject == Subject::Absent;
        Tally tally = PlayAll(condition, targets, pictures);
        fmt::print("{:<26}{:>7}{:>7}", condition.name, tally.frames, tally.errors.size());
        if (!isAbsent) {
            fmt::print("{:>11.1f} %{:>12.3f} px{:>8.3f} px{:>8}", tally.PercentTracked(), tally.MedianError(),
                       tally.jitter, tally.misses.size());
            worstCondition = std::min(worstCondition, tally.PercentTracked());
        }
        fmt::print("\n");
        for (const Miss& miss : tally.misses) {
            fmt::print("    {} px off: {}, frame {}\n", miss.error, miss.picture, miss.frame);
        }
        std::fflush(stdout);
        if (condition.subject == Subject::Still) jitter = tally.jitter;
        (isAbsent ? absent : present).Add(tally);
    }

    ReportAtLeast("Tracker: frames with all corners within 5 px", present.PercentTracked(), 98, "%");
    ReportAtLeast("Tracker: the same under the worst condition", worstCondition, 95, "%");
    ReportAtMost("Tracker: median error of the worst corner", present.MedianError(), 0.4, "px");
    ReportAtMost("Tracker: jitter on the least steady still picture", jitter, 0.1, "px");
    ReportAtMost("Tracker: frames shown more than 20 px off", present.misses.size(), 0, "frames");
    ReportAtMost("Tracker: found when absent", absent.errors.size(), 0, "frames");
}

}  // namespace arshow::bench

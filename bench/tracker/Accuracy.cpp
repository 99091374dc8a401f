/*
 * Plays simulated clips of printed pictures through the image tracker and reports how far the
 * poses it finds are from the true ones. For each condition, a few threads play the pictures, and
 * each take yields a tally of frames, errors, misses and jitter. The tallies are merged per
 * condition for the table, and again into one for clips that show the target and one for clips
 * that do not. The goals at the end are checked against those two and the worst figures met on the
 * way.
 */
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

// Frames 0 to 2 give the tracker time to find the target and are not counted, unless the target is
// absent.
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
    // Counts and lists are joined, but jitter keeps the larger value, so a merged tally shows its
    // least steady take.
    void Add(const Tally& other) {
        frames += other.frames;
        errors.insert(errors.end(), other.errors.begin(), other.errors.end());
        misses.insert(misses.end(), other.misses.begin(), other.misses.end());
        jitter = std::max(jitter, other.jitter);
    }
    // Divides by all counted frames, including those where nothing was found: 100 frames with 97
    // finds, 95 of them within 5 px, give 95 %. Needs at least one frame.
    double PercentTracked() const {
        return 100.0 * std::ranges::count_if(errors, [](float error) { return error <= kTolerance; }) /
               frames;
    }
    // Sorts the errors in place, which loses their frame order. With no errors the result is not a
    // number.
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

// Gives each corner's offset as a vector, found minus true, so that Play can tell an error that
// stays put from one that moves.
std::vector<cv::Point2f> ErrorsOfCorners(const studio::Camera& camera, const Pose& pose,
                                         const studio::Print& print) {
    const auto seen = camera.Corners(pose, print.picture.size());
    const auto real = camera.Corners(print.pose, print.picture.size());
    std::vector<cv::Point2f> errors;
    errors.reserve(seen.size());
    for (std::size_t i = 0; i < seen.size(); ++i) errors.push_back(seen[i] - real[i]);
    return errors;
}

// Plays one clip and tallies it. The tracker looks for `target` while the camera films `shown`;
// the two are different pictures when the condition is about absence.
Tally Play(const Condition& condition, const std::shared_ptr<const TargetPicture>& target,
           const Photograph& shown, const cv::Mat1b& clutter, int take) {
    studio::Camera camera(kClipSize, clutter);
    std::vector<CameraPicture> clip;
    clip.reserve(kClipFrames);
    for (int frame = 0; frame < kClipFrames; ++frame)
        clip.push_back(condition.Shoot(shown.picture, camera, frame, take));
    // Compression works on a sequence, so the whole clip is shot before any of it is tracked. A
    // bit rate of 0 leaves the pictures as they were shot.
    if (condition.bitRate > 0) clip = ThroughH264(clip, condition.bitRate, kFramesPerSecond);

    ImageTracker tracker;
    tracker.Add(target);
    Tally tally;
    std::optional<std::vector<cv::Point2f>> before;
    double squaredSteps = 0;
    int steps = 0;
    for (int frame = 0; frame < kClipFrames; ++frame) {
        const std::vector<Sighting> sightings = tracker.Track(clip[frame]);
        // Lets background work finish before the next frame, so that what the tracker knows by
        // then does not depend on how fast the machine is.
        WorkerPool::Get().WaitUntilIdle();
        if (frame < kFramesToFind && condition.subject != Subject::Absent) continue;
        ++tally.frames;
        if (sightings.empty()) {
            // A frame without a find breaks the chain, so jitter is measured only between
            // neighbouring frames that both have a pose.
            before.reset();
            continue;
        }
        // Uses the same frame and take as the shot above, and so describes the print as it was
        // filmed.
        const studio::Print truth = condition.PrintAt(shown.picture, camera, frame, take);
        const Pose pose = sightings.front().pose;
        // With the target absent, any sighting is wrong. An infinite error makes it a miss and
        // keeps it out of the tracked share.
        const float error = condition.subject == Subject::Absent ? INFINITY : camera.CornerError(pose, truth);
        tally.errors.push_back(error);
        if (error > kWrong) tally.misses.push_back({shown.name, frame, error});
        if (condition.subject == Subject::Absent) continue;
        const std::vector<cv::Point2f> now = ErrorsOfCorners(camera, pose, truth);
        if (before) {
            // Takes the corner whose error moved furthest. An error that stays at (3, 0) adds
            // nothing, while one going from (3, 0) to (3, 4) is a step of 4 px.
            double step = 0;
            for (std::size_t i = 0; i < now.size(); ++i)
                step = std::max<double>(step, cv::norm(now[i] - (*before)[i]));
            squaredSteps += step * step;
            ++steps;
        }
        before = now;
    }
    // Steps of 3 and 4 px give the root of 25 / 2, about 3.5 px. With no pair of neighbouring
    // finds, jitter stays 0.
    if (steps > 0) tally.jitter = std::sqrt(squaredSteps / steps);
    return tally;
}

/// The pictures that a condition shoots: the indices of those of its kinds.
std::vector<std::size_t> ShotUnder(const Condition& condition, const std::vector<Photograph>& pictures) {
    std::vector<std::size_t> shot;
    for (std::size_t at = 0; at < pictures.size(); ++at) {
        // Kinds are bit flags, so a picture is shot if it shares at least one with the condition.
        if (pictures[at].kind & condition.kinds) shot.push_back(at);
    }
    return shot;
}

// Compares by prefix, so an empty string selects every picture.
bool IsPlayed(const Photograph& picture, const Only& only) { return picture.name.starts_with(only.picture); }

/// Plays every picture of a condition's kinds under it, several at once, and gives each picture's tally. Each
/// take has its own tracker, so the figures do not depend on how many run together; a picture's take is its
/// place among all, so adding pictures leaves the clips of the others as they were.
std::vector<Tally> PlayAll(const Condition& condition,
                           const std::vector<std::shared_ptr<const TargetPicture>>& targets,
                           const std::vector<Photograph>& pictures, const std::vector<Photograph>& scenery,
                           const Only& only) {
    constexpr unsigned kAtOnce = 6;
    const bool isAbsent = condition.subject == Subject::Absent;
    const std::vector<std::size_t> shot = ShotUnder(condition, pictures);
    std::vector<Tally> takes(shot.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each thread draws the next free index from the shared counter. No index is handed out
        // twice and each result has its own slot, so the results need no lock.
        for (std::size_t at = next++; at < shot.size(); at = next++) {
            const std::size_t take = shot[at];
            // A picture left out keeps an empty tally in its slot, so the results still line up
            // with `shot`.
            if (!IsPlayed(pictures[take], only)) continue;
            // isAbsent counts as 1 here, so the clip shows the next picture in the list instead of
            // the target, and the last one shows the first.
            const Photograph& shown = pictures[shot[(at + isAbsent) % shot.size()]];
            takes[at] = Play(condition, targets[take], shown, Clutter(scenery, take), static_cast<int>(take));
        }
    };
    std::vector<std::jthread> threads;
    threads.reserve(kAtOnce);
    for (unsigned thread = 0; thread < kAtOnce; ++thread) threads.emplace_back(work);
    // Destroying a jthread joins it. This must happen before the return, or `takes` could be
    // handed over while threads still write to it.
    threads.clear();
    return takes;
}

void PrintHeading() {
    // The widths match those in PrintRow with the units added: 11 characters and " %" fill the 13
    // of "within 5 px".
    fmt::print("{:<26}{:>7}{:>7}{:>13}{:>15}{:>11}{:>8}   {}\n", "condition", "frames", "found",
               "within 5 px", "median error", "jitter", "> 20 px", "worst picture");
}

// Takes the tally by value, because MedianError sorts it. For absent targets only the counts are
// printed, as their errors are all infinite.
void PrintRow(const char* name, Tally tally, bool isAbsent, const std::pair<double, std::string>& worst) {
    fmt::print("{:<26}{:>7}{:>7}", name, tally.frames, tally.errors.size());
    if (!isAbsent) {
        fmt::print("{:>11.1f} %{:>12.3f} px{:>8.3f} px{:>8}   {:.1f} % {}", tally.PercentTracked(),
                   tally.MedianError(), tally.jitter, tally.misses.size(), worst.first, worst.second);
    }
    fmt::print("\n");
}

}  // namespace

void ReportAccuracy(const std::vector<Photograph>& pictures, const Only& only) {
    std::vector<std::shared_ptr<const TargetPicture>> targets;
    targets.reserve(pictures.size());
    std::vector<Photograph> scenery;
    for (const Photograph& picture : pictures) {
        // One target for each picture in the same order, so that a take's number finds both.
        targets.push_back(std::make_shared<TargetPicture>(studio::ToPicture(picture.picture)));
        if (picture.kind & (Photographic | Repeating)) scenery.push_back(picture);
    }

    Tally present, absent;
    // The worst figures start at 100 %, the best possible, so that any lower one replaces them.
    double worstCondition = 100, worstPicture = 100, jitter = 0;
    struct Row {
        const char* condition;
        Tally tally;
        std::pair<double, std::string> worst;
    };
    std::vector<Row> repeating;
    PrintHeading();
    for (const Condition& condition : Conditions()) {
        if (!std::string_view(condition.name).starts_with(only.condition)) continue;
        const bool isAbsent = condition.subject == Subject::Absent;
        const std::vector<Tally> takes = PlayAll(condition, targets, pictures, scenery, only);
        // Repeats the selection made in PlayAll, which gives the same order, so that takes[at]
        // belongs to pictures[shot[at]].
        const std::vector<std::size_t> shot = ShotUnder(condition, pictures);
        Tally tally, repeats;
        std::pair<double, std::string> worst{100, ""}, worstRepeat{100, ""};
        for (std::size_t at = 0; at < takes.size(); ++at) {
            const Photograph& picture = pictures[shot[at]];
            // An empty tally has no frames to divide by, so pictures that were not played must be
            // skipped before their percentage is taken.
            if (!IsPlayed(picture, only)) continue;
            const bool isRepeating = (picture.kind & (Repeating | Music)) != 0;
            tally.Add(takes[at]);
            if (isRepeating) repeats.Add(takes[at]);
            const std::pair<double, std::string> figure{takes[at].PercentTracked(), picture.name};
            // Only a figure below 100 % replaces the start value, so the name stays empty when
            // every picture was tracked perfectly.
            if (figure.first < worst.first) worst = figure;
            if (isRepeating && figure.first < worstRepeat.first) worstRepeat = figure;
        }
        if (tally.frames == 0) continue;
        PrintRow(condition.name, tally, isAbsent, worst);
        for (const Miss& miss : tally.misses) {
            fmt::print("    {} px off: {}, frame {}\n", miss.error, miss.picture, miss.frame);
        }
        std::fflush(stdout);
        if (!isAbsent) {
            worstCondition = std::min(worstCondition, tally.PercentTracked());
            // A single picture's share counts towards this goal only under conditions marked
            // byPicture; the other conditions are judged by their pooled share.
            if (condition.byPicture) worstPicture = std::min(worstPicture, worst.first);
            if (repeats.frames > 0) repeating.push_back({condition.name, repeats, worstRepeat});
        }
        // This is already the largest jitter among the condition's pictures, since merging keeps
        // the maximum.
        if (condition.subject == Subject::Still) jitter = tally.jitter;
        (isAbsent ? absent : present).Add(tally);
    }
    fmt::print("\nThe repeating pictures alone\n");
    PrintHeading();
    for (const auto& [name, tally, worst] : repeating) PrintRow(name, tally, false, worst);

    // Pools the frames of all conditions with the target present, so a condition weighs as much as
    // the frames it played and is not averaged as one figure among several.
    ReportAtLeast("Tracker: frames with all corners within 5 px", present.PercentTracked(), 98, "%");
    ReportAtLeast("Tracker: the same under the worst condition", worstCondition, 95, "%");
    ReportAtLeast("Tracker: the same for the worst picture through a phone", worstPicture, 95, "%");
    ReportAtMost("Tracker: median error of the worst corner", present.MedianError(), 0.4, "px");
    ReportAtMost("Tracker: jitter on the least steady still picture", jitter, 0.1, "px");
    ReportAtMost("Tracker: frames shown more than 20 px off", present.misses.size(), 0, "frames");
    ReportAtMost("Tracker: found when absent", absent.errors.size(), 0, "frames");
}

}  // namespace arshow::bench

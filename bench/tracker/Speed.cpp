/*
 * Compares processor time in two ways: following one picture against matching it afresh in every
 * frame, and searching for all photographs against searching for one. Loop shoots the clips, Play
 * runs a tracker over them, and AddShare gathers the times over all photographs. The targets are
 * prepared once and shared by the trackers.
 */
#include "tracker/Speed.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>

#include "core/WorkerPool.h"
#include "support/Goals.h"
#include "tracker/Clips.h"
#include "vision/features/Conversions.h"

namespace arshow::bench {
namespace {

using Clip = std::vector<CameraPicture>;

/// The plain way to track: ORB features, the ratio test and RANSAC, afresh in every frame.
class PlainMatcher {
public:
    // The target's features are found here, outside the timed part, as the tracker's targets are
    // too.
    explicit PlainMatcher(const cv::Mat1b& target) {
        orb->detectAndCompute(target, {}, corners, descriptors);
    }

    void Match(const CameraPicture& frame) {
        std::vector<cv::KeyPoint> seen;
        cv::Mat seenDescriptors;
        orb->detectAndCompute(GreyOf(*frame.picture), {}, seen, seenDescriptors);
        std::vector<std::vector<cv::DMatch>> matches;
        cv::BFMatcher(cv::NORM_HAMMING).knnMatch(descriptors, seenDescriptors, matches, 2);
        std::vector<cv::Point2f> from, to;
        for (const auto& nearest : matches) {
            // At distance 30, a runner-up at 40 keeps the match, as 30 is below 32; one at 36
            // drops it, as the limit is 28.8. A frame with fewer than two features gives no
            // runner-up.
            if (nearest.size() < 2 || nearest[0].distance > 0.8f * nearest[1].distance) continue;
            from.push_back(corners[nearest[0].queryIdx].pt);
            to.push_back(seen[nearest[0].trainIdx].pt);
        }
        // A homography needs four pairs. The result is dropped, since only the time spent counts.
        if (from.size() >= 4) cv::findHomography(from, to, cv::RANSAC, 3);
    }

private:
    cv::Ptr<cv::ORB> orb = cv::ORB::create(1000);
    std::vector<cv::KeyPoint> corners;
    cv::Mat descriptors;
};

/// A handheld clip that runs forth and back, so that it can be looped without a jump.
Clip Loop(const cv::Mat1b& picture, const cv::Mat1b& backdrop) {
    studio::Camera camera(kClipSize, backdrop);
    Clip clip;
    // Gives frames 6, 5, ... 0, 1, ... 5, twelve pictures, after which the next round starts at 6
    // again.
    for (int frame = -6; frame < 6; ++frame) {
        clip.push_back(Conditions().front().Shoot(picture, camera, std::abs(frame), 0));
    }
    return clip;
}

void Play(const Clip& clip, ImageTracker& tracker) {
    for (const CameraPicture& frame : clip) {
        tracker.Track(frame);
        // Work left in the pool is finished before the next frame and falls within the measured
        // time.
        WorkerPool::Get().WaitUntilIdle();
    }
}

/// Adds up the times per frame of several comparisons.
void AddShare(Timings& sum, Timings timings, std::size_t frames) {
    // The caller passes frames times photographs, 12 * 10 = 120 for ten of them, so the sums end
    // as means per frame over all photographs.
    sum.subject += timings.subject / frames;
    sum.baseline += timings.baseline / frames;
}

}  // namespace

void ReportSpeed(const std::vector<Photograph>& photographs) {
    constexpr int kRounds = 3;
    // None of the photographs is in this clip, so every frame of it is searched.
    const Clip without = Loop(studio::Poster(1), studio::Poster(2));
    std::vector<std::shared_ptr<const TargetPicture>> targets;
    ImageTracker all;
    for (const Photograph& photograph : photographs) {
        all.Add(targets.emplace_back(std::make_shared<TargetPicture>(studio::ToPicture(photograph.picture))));
    }

    Timings following, searching;
    for (std::size_t take = 0; take < photographs.size(); ++take) {
        // This tracker first searches the clip without its picture, then follows the picture in
        // the other clip.
        ImageTracker one;
        one.Add(targets[take]);
        AddShare(searching,
                 Compare([&] { Play(without, all); }, [&] { Play(without, one); }, 1, Clock::Processor),
                 without.size() * photographs.size());

        // The backdrop leaves this photograph out, so the print is its only appearance.
        const Clip with = Loop(photographs[take].picture, Clutter(photographs, take));
        PlainMatcher plain(photographs[take].picture);
        const auto matchAll = [&] {
            for (const CameraPicture& frame : with) plain.Match(frame);
        };
        AddShare(following, Compare([&] { Play(with, one); }, matchAll, kRounds, Clock::Processor),
                 with.size() * photographs.size());
    }
    ReportRatio("Tracker: following, to ORB and RANSAC in every frame", following, 1.0 / 20);
    ReportRatio("Tracker: searching for ten pictures, to one", searching, 2);
}

}  // namespace arshow::bench

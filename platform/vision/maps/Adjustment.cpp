#include "vision/maps/Adjustment.h"

#include <algorithm>

#include "vision/maps/Geometry.h"

namespace arshow::mapping {
namespace {

/// The normal equations for the nudges of a run of key frames. Terms of other frames are left out, which
/// holds those frames still.
class FrameEquations {
public:
    FrameEquations(int first, int end)
        : first(first), end(end), stiffness(6 * (end - first), 6 * (end - first), 0.0), pulls(end - first) {}

    bool Moves(int frame) const { return frame >= first && frame < end; }

    void Stiffen(int a, int b, const cv::Matx66d& block) {
        if (!Moves(a) || !Moves(b)) return;
        for (int row = 0; row < 6; ++row) {
            double* cells = &stiffness(6 * (a - first) + row, 6 * (b - first));
            for (int column = 0; column < 6; ++column) cells[column] += block(row, column);
        }
    }

    void Pull(int frame, const Nudge& pull) {
        if (Moves(frame)) pulls[frame - first] += pull;
    }

    /// Uses the equations up. Nothing when they have no solution.
    std::optional<std::vector<Nudge>> Solve() {
        const int size = stiffness.rows;
        if (!cv::Cholesky(stiffness[0], stiffness.step, size, pulls[0].val, sizeof(double), 1)) return {};
        return std::move(pulls);
    }

private:
    int first, end;
    cv::Mat1d stiffness;
    std::vector<Nudge> pulls;
};

/// A point that has been eliminated from the equations: its shift follows from the frames' nudges.
struct Follower {
    int point = 0;
    cv::Matx33d compliance;
    cv::Vec3d pull;
    std::vector<std::pair<int, cv::Matx<double, 6, 3>>> links;
};

/// Ties a key frame to the one before by the step that the device felt between them.
void AddStep(FrameEquations& equations, const Survey& survey, int frame) {
    const KeyFrame &before = survey.frames[frame - 1], &after = survey.frames[frame];
    const Pose step = before.motion.Inverse() * after.motion;
    const Guess guess = Guess::After(before.pose, step);
    const Nudge error = NudgeBetween(guess.pose, after.pose);
    const std::pair<int, cv::Matx66d> slopes[] = {{frame - 1, -NudgeCarriedTo(step)},
                                                  {frame, cv::Matx66d::eye()}};
    for (const auto& [a, byA] : slopes) {
        const cv::Matx66d weighted = byA.t() * guess.Stiffness();
        equations.Pull(a, -(weighted * error));
        for (const auto& [b, byB] : slopes) equations.Stiffen(a, b, weighted * byB);
    }
}

/// Keeps a key frame as level as the device felt it: unlike its heading, its tilt does not drift.
void AddGravity(FrameEquations& equations, const Survey& survey, int frame) {
    constexpr double kTiltRadians = 0.005;
    const KeyFrame& key = survey.frames[frame];
    const Vector3 up = glm::conjugate(key.pose.rotation) * kUp;
    const Vector3 turn = glm::cross(glm::conjugate(key.motion.rotation) * kUp, up);
    const Nudge heading(0, 0, 0, up.x, up.y, up.z);
    const cv::Matx66d stiffness =
        (cv::Matx66d::diag({0, 0, 0, 1, 1, 1}) - heading * heading.t()) * std::pow(kTiltRadians, -2);
    equations.Stiffen(frame, frame, stiffness);
    equations.Pull(frame, stiffness * Nudge(0, 0, 0, turn.x, turn.y, turn.z));
}

Follower AddPoint(FrameEquations& equations, const Survey& survey, int point) {
    constexpr double kDamping =
        0.01;  // Just enough for a point whose depth is open; more would hold the scale.
    // Neighbouring marks err together, so hundreds of them must not outvote the device as hundreds would.
    constexpr double kMarkWeight = 0.2;
    Follower follower{point};
    cv::Matx33d stiffness = cv::Matx33d::eye() * kDamping;
    for (const Observation observation : survey.observations[point]) {
        const int frame = observation.frame;
        const auto seen = Reprojection::Of(survey.points[point].position, survey.frames[frame].pose,
                                           survey.MarkOf(observation));
        if (!seen) continue;
        const double weight = kMarkWeight * seen->Weight();
        const auto byPoint = seen->byPoint.t() * weight;
        stiffness += byPoint * seen->byPoint;
        follower.pull -= byPoint * seen->error;
        if (!equations.Moves(frame)) continue;
        const auto byCamera = seen->byCamera.t() * weight;
        equations.Stiffen(frame, frame, byCamera * seen->byCamera);
        equations.Pull(frame, -(byCamera * seen->error));
        follower.links.emplace_back(frame, byCamera * seen->byPoint);
    }

    follower.compliance = stiffness.inv();
    for (const auto& [a, linkA] : follower.links) {
        const auto yielding = -(linkA * follower.compliance);
        equations.Pull(a, yielding * follower.pull);
        for (const auto& [b, linkB] : follower.links) equations.Stiffen(a, b, yielding * linkB.t());
    }
    return follower;
}

void AdjustOnce(Survey& survey, int first, int end) {
    FrameEquations equations(first, end);
    for (int frame = first; frame <= end && frame < std::ssize(survey.frames); ++frame) {
        AddStep(equations, survey, frame);
        AddGravity(equations, survey, frame);
    }
    std::vector<Follower> followers;
    for (int point = 0; point < std::ssize(survey.points); ++point) {
        const auto moves = [&](Observation seen) { return equations.Moves(seen.frame); };
        if (std::ranges::any_of(survey.observations[point], moves)) {
            followers.push_back(AddPoint(equations, survey, point));
        }
    }

    const auto nudges = equations.Solve();
    if (!nudges) return;
    for (int frame = first; frame < end; ++frame) {
        survey.frames[frame].pose = Nudged(survey.frames[frame].pose, (*nudges)[frame - first]);
    }
    for (Follower& follower : followers) {
        for (const auto& [frame, link] : follower.links) follower.pull -= link.t() * (*nudges)[frame - first];
        const cv::Vec3d shift = follower.compliance * follower.pull;
        survey.points[follower.point].position += Vector3(shift[0], shift[1], shift[2]);
    }
}

}  // namespace

void Adjust(Survey& survey, int first, int end, int rounds) {
    for (int round = 0; first < end && round < rounds; ++round) AdjustOnce(survey, first, end);
}

}  // namespace arshow::mapping

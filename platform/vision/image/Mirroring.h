#pragma once

#include <functional>
#include <optional>
#include <span>

#include "vision/image/Alignment.h"

namespace arshow::targets {

/// Pixels, as one standard deviation, by which the corners of a target seen only in a small part of itself may
/// lie off for what its alignment tells. The alignment reckons its pixels surer than they are, most of all on
/// a sliver of a plain picture, whose far corners can then be tens of pixels off: such a pose is not shown.
constexpr double kLeastKnownCorners = 0.8;

/// Whether all that an alignment saw lies in a small part of the target, less than half of it each way.
bool InACorner(const Alignment& alignment, const TargetModel& target);

/// What an alignment that saw only a small part of the target tells, if it is to be shown. That part looks
/// much the same tilted either way about the line of sight to it, though the far corners of the two lie far
/// apart, and an alignment from one of them stays with it. So the alignment is aligned again, by `align`,
/// from its mirror image, and the one that fits clearly better is taken. Of two that fit alike, the one
/// clearly nearer one of the places where the target lately was; without those, or when neither is clearly
/// nearer, the alignment only if the two are so close that either would do. None either when what it saw
/// leaves its far corners unknown.
std::optional<Alignment> FromACorner(Alignment alignment, const TargetModel& target, const cv::Matx33d& camera,
                                     const std::function<Alignment(const Placement&)>& align,
                                     std::span<const Placement> lately = {});

}  // namespace arshow::targets

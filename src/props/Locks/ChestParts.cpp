#include "props/Locks/ChestParts.h"

namespace arshow {
namespace {

constexpr float kSwingSeconds = 1;
constexpr float kGlideSeconds = 1;

ChestParts FindParts(const Component& chest, std::string_view topPath, Vector3 openAngles) {
    return {chest.Child(topPath), openAngles, chest.Child("Model/RewardsParent"),
            chest.Child("Model/RewardTarget")};
}

}  // namespace

ChestParts ChestParts::WithLid(const Component& chest) {
    return FindParts(chest, "Model/BoxTop", {-120, 0, 0});
}

ChestParts ChestParts::WithDoor(const Component& chest) {
    return FindParts(chest, "Model/Door", {-90, 0, -90});
}

Tween ChestParts::SwingOpen() const { return TweenLocalAngles(boxTop, openAngles, kSwingSeconds); }

Tween ChestParts::GlideOut() const {
    return TweenLocalPosition(rewardsParent, rewardTarget->LocalPosition(), kGlideSeconds);
}

}  // namespace arshow

#include "props/Locks/ChestParts.h"

namespace arshow {
namespace {

constexpr float kSwingSeconds = 1;
constexpr float kGlideSeconds = 1;
/// How far above the lid the rewards go, unless the template says where.
constexpr float kClearance = 0.2f;

/// The marks are empty objects, so a template may leave them out.
Ref<SceneObject> FindOrAddMark(SceneObject& model, const std::string& name, Vector3 position) {
    if (const auto given = model.FindChild(name)) return given;
    const auto mark = model.AddChild(name);
    mark->SetLocalPosition(position);
    return mark;
}

ChestParts FindParts(const Component& chest, std::string_view topPath, Vector3 openAngles) {
    const auto top = chest.Child(topPath);
    const auto model = chest.Child("Model");
    return {top, openAngles, FindOrAddMark(*model, "RewardsParent", {}),
            FindOrAddMark(*model, "RewardTarget", kUp * (top->LocalPosition().y + kClearance))};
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

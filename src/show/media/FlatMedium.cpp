/*
 * Turns the size rule into a scale of one unit wide and 1 / aspect ratio high, and asks again
 * every frame while the tracked picture's proportions are still unknown.
 */
#include "show/media/FlatMedium.h"

#include "ar/ImageTarget.h"
#include "bridge/Commander.h"
#include "show/ScanStage.h"

namespace arshow {

std::optional<float> TrackedAspectRatio(const std::string& targetName) {
    const auto scan = ScanStage::Existing();
    const Ref<SceneObject> target = scan ? scan->GetScanTarget(targetName) : nullptr;
    const Ref<ImageTarget> picture = target ? target->Find<ImageTarget>() : nullptr;
    return picture ? picture->AspectRatio() : std::nullopt;
}

void FlatMedium::Fields(FieldList& fields) {
    ObjectBasic::Fields(fields);
    fields.Add("sizeRule", sizeRule);
}

void FlatMedium::SetSizeRule(std::optional<std::string> value) {
    sizeRule = std::move(value);
    ApplySizeRule();
    // ApplySizeRule skips this for a custom rule in the Collect mode, so a picked rule needs its
    // own call.
    SetInitScale();
}

void FlatMedium::ApplySizeRule() {
    const bool followsTarget = sizeRule == kTargetSizeRule && IsImageMode(CurrentCommand().scanMode);
    std::optional<float> aspectRatio;
    if (!IsCustom()) aspectRatio = followsTarget ? TrackedAspectRatio(targetName) : OwnAspectRatio();
    waitsForTarget = followsTarget && !targetName.empty() && !aspectRatio;

    // A ratio of 1600 / 900 gives a height of 0.5625; without a ratio, `initScale` stays as it
    // was.
    if (aspectRatio) initScale = {1, 1 / *aspectRatio, 1};
    if (!IsCustom() || CurrentPlayMode() != PlayMode::Collect) SetInitScale();
}

void FlatMedium::Update() {
    if (waitsForTarget && TrackedAspectRatio(targetName)) ApplySizeRule();
}

}  // namespace arshow

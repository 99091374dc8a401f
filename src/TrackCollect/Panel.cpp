#include "TrackCollect/Panel.h"

#include <cmath>

#include "TrackCollect/AxisInput.h"
#include "TrackCollect/StartOrder.h"
#include "show/ShowManager.h"
#include "ui/LightControl.h"

namespace arshow {
namespace {

constexpr float kSlideSeconds = 0.2f;

Ref<SceneObject> ObjectNamed(const std::string& name) {
    const auto show = ShowManager::Existing();
    if (!show) return {};
    if (name == kShadowPlaneName) return LightControl::Instance()->ShadowPlane;
    const auto object = show->GetObject(name);
    return object ? object->Self() : nullptr;
}

}  // namespace

void Panel::Start() {
    positionY = bar->AnchoredPosition().y;
    assetSelectDP->onValueChanged.Listen(this, [this](const std::string& name) {
        controlObj = ObjectNamed(name);
        Refresh();
    });
}

int Panel::StartOrder() const { return kPanelStart; }

Ref<SceneObject> Panel::Edited() {
    if (!controlObj) controlObj = ObjectNamed(assetSelectDP->Choice());
    if (controlObj) FinishEntry(*controlObj);
    return controlObj;
}

Ref<ObjectBasic> Panel::EditedShowObject() {
    const auto edited = Edited();
    return edited ? edited->Find<ObjectBasic>() : nullptr;
}

void Panel::Slide(bool in) {
    const float to = in ? positionY : -positionY;
    slide.Kill();
    slide = StartTween(this, kSlideSeconds, [this, to]() -> TweenStep {
        return [this, to, from = bar->AnchoredPosition()](float share) {
            bar->SetAnchoredPosition({from.x, std::lerp(from.y, to, share)});
        };
    });
}

}  // namespace arshow

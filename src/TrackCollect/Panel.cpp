/*
 * Holds the object that both editing panels work on. A choice in the list replaces it and
 * refreshes the panel; until there is one, Edited looks up the text that the list shows.
 */
#include "TrackCollect/Panel.h"

#include <cmath>

#include "TrackCollect/AxisInput.h"
#include "TrackCollect/StartOrder.h"
#include "show/ShowManager.h"

namespace arshow {
namespace {

constexpr float kSlideSeconds = 0.2f;

Ref<SceneObject> RegisteredObject(const std::string& name) {
    const auto show = ShowManager::Existing();
    const auto object = show ? show->GetObject(name) : nullptr;
    return object ? object->Self() : nullptr;
}

}  // namespace

void Panel::Start() {
    assetSelectDP->onValueChanged.Listen(this, [this](const std::string& name) {
        controlObj = ObjectNamed(name);
        Refresh();
    });
}

int Panel::StartOrder() const { return kPanelStart; }

Ref<SceneObject> Panel::ObjectNamed(const std::string& name) const { return RegisteredObject(name); }

Ref<SceneObject> Panel::Edited() {
    if (!controlObj) controlObj = RegisteredObject(assetSelectDP->Choice());
    if (controlObj) FinishEntry(*controlObj);
    return controlObj;
}

void Panel::Slide(const Ref<Rectangle>& bar, float height) {
    // Stops a slide still under way, so that two don't move the same bar.
    slide.Kill();
    slide = StartTween(this, kSlideSeconds, [bar, height]() -> TweenStep {
        // `from` is the bar's position when this step function is made; x stays fixed while y
        // moves. From 120 to -120, a share of 0.25 gives 60.
        return [bar, height, from = bar->AnchoredPosition()](float share) {
            bar->SetAnchoredPosition({from.x, std::lerp(from.y, height, share)});
        };
    });
}

}  // namespace arshow

/*
 * Turns each step's finger state into calls on the pointer listeners under the fingers, and gives
 * typed input to the focused field. Step first records a press for each finger that goes down on a
 * listener, then moves and ends the recorded presses, so a finger that goes down and up within one
 * step still gets both calls. A press starts with one object and may pass to a listener above it
 * when it becomes a drag.
 */
#include "widgets/Widgets.h"

#include <algorithm>
#include <utility>

#include "scene/Catalog.h"
#include "scene/World.h"
#include "widgets/Button.h"
#include "widgets/Canvas.h"
#include "widgets/Image.h"
#include "widgets/InputField.h"
#include "widgets/LayoutGroup.h"
#include "widgets/Scroller.h"
#include "widgets/Slider.h"
#include "widgets/Toggle.h"

namespace arshow {
namespace {

PointerListener* AsListener(const Ref<Component>& component) {
    return component && component->IsLive() ? dynamic_cast<PointerListener*>(component.Get()) : nullptr;
}

enum class Wanted { AnyListener, DragListener };

/// The object itself or the nearest above it that listens.
Ref<SceneObject> ListenerFrom(Ref<SceneObject> object, Wanted wanted) {
    const auto listens = [wanted](const auto& component) {
        const PointerListener* listener = AsListener(component);
        return listener && (wanted == Wanted::AnyListener || listener->FollowsDrags());
    };
    while (object && std::ranges::none_of(object->Components(), listens)) object = object->Parent();
    return object;
}

void Tell(const Ref<SceneObject>& object, void (PointerListener::*call)(const Finger&),
          const Finger& finger) {
    // Empty is a normal case: a press has no dragged object before a drag, and no pressed one
    // after a handover.
    if (!object) return;
    for (const auto& component : object->Components()) {
        // Guarded one by one, so that a listener that throws does not keep the others from hearing
        // the call.
        if (PointerListener* listener = AsListener(component)) Guarded([&] { (listener->*call)(finger); });
    }
}

}  // namespace

Widgets::Widgets() = default;
Widgets::~Widgets() = default;

Ref<Graphic> Widgets::GraphicAt(Vector2 point) const {
    Ref<Graphic> topmost;
    std::pair<float, int> best;
    for (const auto& canvas : World::Get().Live<Canvas>()) {
        canvas->LayOut();
        const auto hit = canvas->HitAt(point);
        if (!hit) continue;
        // Pairs compare by the first part, then the second. Distance is negated so that the nearer
        // hit is higher: distance 2 with order 0 gives (-2, 0), which beats (-5, 9). Order decides
        // only between equal distances.
        const std::pair height(-hit->distance, canvas->order);
        if (topmost && height < best) continue;
        topmost = hit->graphic;
        best = height;
    }
    return topmost;
}

bool Widgets::WantsText() const { return focus && focus->IsFocused(); }

void Widgets::Step() {
    for (const auto& finger : Input::Get().AllFingers()) {
        if (finger->wentDown) Guarded([&] { BeginPress(finger); });
    }
    for (Press& press : presses) {
        if (!press.finger) continue;
        Drag(press);
        if (press.finger->wentUp) Guarded([&] { EndPress(press); });
    }
    // Dropped after the loop, which must not lose elements while it runs, and even when EndPress
    // has thrown.
    std::erase_if(presses, [](const Press& press) { return !press.finger || press.finger->wentUp; });
    if (WantsText()) focus->Type(Input::Get());
}

void Widgets::LayOut() {
    for (const auto& canvas : World::Get().Live<Canvas>()) Guarded([&] { canvas->LayOut(); });
}

void Widgets::BeginPress(const Ref<Finger>& finger) {
    const auto target = ListenerAt(finger->position);
    // Comes before the return below, so that a press on empty space also ends the editing, while
    // one on the focused field keeps it.
    if (focus && focus->Self() != target) SetFocus({});
    if (!target) return;
    presses.push_back({finger, target});
    Tell(target, &PointerListener::OnPointerDown, *finger);
}

void Widgets::Drag(Press& press) {
    const Finger& finger = *press.finger;
    if (finger.position == finger.lastPosition) return;
    if (finger.hasMoved && !press.isDrag) {
        press.isDrag = true;
        press.dragged = ListenerFrom(press.pressed, Wanted::DragListener);
        // A pressed object that follows drags itself keeps its press, and can still be clicked on
        // release.
        if (press.dragged && press.dragged != press.pressed) {
            // Emptied as the up is sent, so that EndPress sends neither a second up nor a click.
            Tell(std::exchange(press.pressed, nullptr), &PointerListener::OnPointerUp, finger);
        }
        Tell(press.dragged, &PointerListener::OnBeginDrag, finger);
    }
    Tell(press.dragged, &PointerListener::OnDrag, finger);
}

void Widgets::EndPress(const Press& press) {
    const Finger& finger = *press.finger;
    Tell(press.pressed, &PointerListener::OnPointerUp, finger);
    if (ListenerAt(finger.position) == press.pressed) Tell(press.pressed, &PointerListener::OnClick, finger);
    Tell(press.dragged, &PointerListener::OnEndDrag, finger);
}

Ref<SceneObject> Widgets::ListenerAt(Vector2 point) const {
    const auto graphic = GraphicAt(point);
    return graphic ? ListenerFrom(graphic->Self(), Wanted::AnyListener) : nullptr;
}

void Widgets::SetFocus(Ref<InputField> field) {
    // The new focus is in place before the old field ends its edit. Setting the same field again
    // ends nothing.
    const auto before = std::exchange(focus, std::move(field));
    if (before && before != focus) before->EndEdit();
}

void RegisterWidgets(Catalog& catalog) {
    catalog
        .AddComponents<Button, Canvas, CanvasGroup, HorizontalLayout, Image, InputField, Label, LayoutWeight,
                       Rectangle, Scroller, Slider, TextureImage, Toggle, ToggleGroup, VerticalLayout>();
}

}  // namespace arshow

/*
 * Gives widget tests a canvas to fill, touch and draw. Tests add widgets under the canvas, aim
 * touches at their centers, and compare positions with a small tolerance. Each input step runs the
 * touches before the widgets.
 */
#pragma once

#include "touch/TouchStage.h"
#include "widgets/Canvas.h"
#include "widgets/Image.h"
#include "widgets/Widgets.h"

namespace arshow {

/// A screen canvas of 100 by 200 units, two pixels each.
class WidgetStage : public TouchStage {
protected:
    WidgetStage() {
        // Must precede Build, whose JSON names the Canvas component by type.
        RegisterWidgets(catalog);
        canvas =
            Build(R"({"name": "Canvas", "components": [{"type": "Canvas", "referenceSize": [100, 200]}]})");
    }

    void StepInput(float seconds) override {
        input.Step(seconds, [this](Vector2 point) { return static_cast<bool>(widgets.GraphicAt(point)); });
        widgets.Step();
    }

    /// A white image with a widget, placed in units from the lower-left corner of its parent.
    template <class T = Image>
    Ref<T> Add(const Rect& place, const Ref<SceneObject>& parent = {}) {
        const auto object = (parent ? parent : canvas)->AddChild("Widget");
        const auto area = object->Add<Image>()->Area();
        area->SetAnchors({0, 0}, {0, 0});
        // With both anchors on one point, the size delta is the full size.
        area->SetSizeDelta(place.Size());
        area->SetAnchoredPosition(place.Center());
        // For the default T this returns the Image added above, not a second one.
        return object->template GetOrAdd<T>();
    }

    static Vector2 On(const Ref<Component>& widget) { return widget->Get<Rectangle>()->ScreenCenter(); }

    Picture Draw() {
        RunFrame();
        // Laying out after the frame lets the picture include changes the frame made.
        widgets.LayOut();
        return Shoot();
    }

    Widgets widgets;
    Ref<SceneObject> canvas;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return glm::distance(Vector2(arg), Vector2(x, y)) < 0.01f;
}

}  // namespace arshow

#pragma once

#include "core/Service.h"
#include "touch/Finger.h"
#include "widgets/Graphic.h"

namespace arshow {

class Catalog;
class InputField;

/// Leads fingers and keys to the widgets, and keeps the canvases laid out.
class Widgets : public Service<Widgets> {
public:
    Widgets();
    ~Widgets();

    /// The topmost graphic that catches touches at a screen point.
    Ref<Graphic> GraphicAt(Vector2 point) const;
    /// Whether an input field has the focus, so that a host may show a keyboard.
    bool WantsText() const;

    /// After Input's step.
    void Step();
    /// Before drawing.
    void LayOut();

private:
    friend class InputField;

    /// A finger that came down on a listener.
    struct Press {
        Ref<Finger> finger;
        /// Empty once a listener above it has taken the finger for a drag.
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDrag = false;
    };

    void BeginPress(const Ref<Finger>& finger);
    void Drag(Press& press);
    void EndPress(const Press& press);
    Ref<SceneObject> ListenerAt(Vector2 point) const;
    /// Ends the editing in the field that had the focus.
    void SetFocus(Ref<InputField> field);

    std::vector<Press> presses;
    Ref<InputField> focus;
};

void RegisterWidgets(Catalog& catalog);

}  // namespace arshow

#pragma once

#include "core/Service.h"
#include "widgets/Graphic.h"

namespace arshow {

class Catalog;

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
};

void RegisterWidgets(Catalog& catalog);

}  // namespace arshow

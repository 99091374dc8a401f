/*
 * Gives graphics their rectangle and a colour that shading leaves intact.
 */
#include "widgets/Graphic.h"

namespace arshow {

void Graphic::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("color", color).Add("catchesTouches", catchesTouches);
}

Ref<Rectangle> Graphic::Area() const { return GetOrAdd<Rectangle>(); }

void Graphic::Awake() { Area(); }

Color Graphic::Tint() const {
    // Alpha is left alone, so a shaded graphic gets darker but no more transparent.
    return {color.r * brightness, color.g * brightness, color.b * brightness, color.a};
}

}  // namespace arshow

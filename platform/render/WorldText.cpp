/*
 * Lays a text out as a mesh of glyphs and draws it at its object's place. Drawing and asking for
 * the bounds both go through Refresh(), which reuses the last layout while it still fits.
 */
#include "render/WorldText.h"

#include "core/Text.h"

namespace arshow {

void WorldText::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("text", text).Within(0, kMaxShownTextBytes);
    fields.Add("size", size).Add("align", align).Add("bold", bold).Add("color", color);
}

Bounds WorldText::WorldBounds() const {
    Refresh();
    return Bounds::Between({laid.extent.min, 0}, {laid.extent.max, 0}).Transformed(Self()->LocalToWorld());
}

void WorldText::Draw(DrawList& list) {
    Refresh();
    // The glyphs need the font's material, so only the colour of the renderer's own counts.
    list.Add({laid.mesh, Font::Get().GlyphMaterial(), Self()->LocalToWorld(),
              Tinted(color, ShownMaterial()->color)});
}

void WorldText::Refresh() const {
    Font& font = Font::Get();
    const TextStyle style{size, align, false, bold};
    // The colour is not compared, since it is applied when drawing and needs no new layout.
    if (laid.mesh && laid.text == text && laid.style == style && laid.generation == font.Generation()) return;

    TextLayout layout = font.Lay(text, style, {});
    // The generation is read after Lay(), so a change made by the laying itself does not outdate
    // this layout.
    laid = {text, style, font.Generation(), Make<Mesh>(std::move(layout.mesh)), layout.extent};
}

}  // namespace arshow

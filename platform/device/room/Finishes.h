#pragma once

#include "device/room/SurfacePainter.h"

// The room's materials. Maps are built from their pixels, so no two boards, stones or gaps between them are
// alike: a regular pattern would look the same in every place and in every room.
namespace arshow {

/// Oak boards.
void PaintFloor(SurfacePainter& painter, Dice& dice);
/// Pale stone above a terrazzo wainscot, with paintings that keep clear of the `taken` areas.
void PaintWall(SurfacePainter& painter, Dice& dice, std::span<const Rect> taken);
/// Plaster between beams, with lamps.
void PaintCeiling(SurfacePainter& painter, Dice& dice);

}  // namespace arshow

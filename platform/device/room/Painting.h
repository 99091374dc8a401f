#pragma once

#include "device/room/SurfacePainter.h"

namespace arshow {

/// Hangs an abstract painting, with its frame and its shadow, on a wall.
void PaintPainting(SurfacePainter& painter, Dice& dice, Rect frame);

}  // namespace arshow

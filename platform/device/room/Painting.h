#pragma once

#include "device/room/Painter.h"

namespace arshow {

/// Hangs an abstract painting, with its frame and its shadow, on a wall.
void PaintPainting(Painter& painter, Dice& dice, Rect frame);

}  // namespace arshow

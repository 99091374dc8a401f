#pragma once

#include "core/Picture.h"

namespace arshow {

/// Turns a grey picture of a shape into one `fineness` times smaller that tells how far each texel is from
/// the shape's outline: 0 at `spread` texels outside it, 255 as far inside. The shape has to keep off the
/// rim. FreeType's own fields take several times as long, which stalls the frame that first shows a text.
Picture DistanceField(const Picture& shape, int fineness, int spread);

}  // namespace arshow

#pragma once

#include "render/DrawList.h"

namespace arshow::passes {

/// An item that a view can see.
struct VisibleItem {
    const DrawItem* item = nullptr;
    /// The part of the target that it may cover, in the unit square.
    Rect area;
    bool writesDepth = false;
};

/// The part of the unit square that a box may cover; nothing when it lies wholly beyond one side of the view.
std::optional<Rect> AreaInView(const Bounds& bounds, const Matrix& toClip);

/// What of a list is in view and can be drawn into `target`, in the order in which to draw it.
std::vector<VisibleItem> VisibleItems(const DrawList& list, const Matrix& toClip, const Texture& target);

/// Whether an item leaves no trace, or cannot be drawn because it shows the very texture it would be drawn
/// into.
bool IsLeftOut(const DrawItem& item, const Texture& target);

}  // namespace arshow::passes

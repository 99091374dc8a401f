#pragma once

#include "render/passes/Painter.h"
#include "render/passes/Visibility.h"

// What masks and shadow catchers allow for by being flat, as nearly all are.
namespace arshow::passes {

/// Of the flat depth-only surfaces, the one that covers most of the view.
std::optional<Curtain> FindCurtain(std::span<const VisibleItem> visible, Vector3 eye);

/// Narrows the catchers' areas down to where the pass's shadow can fall, and drops those that it misses. A
/// catcher often fills the view, and the shadow only a small part of it.
void ConfineCatchers(std::vector<VisibleItem>& visible, const Pass& pass);

/// The first flat shadow catcher that covers at least so much of the unit square; null when there is none.
VisibleItem* FindFlatCatcher(std::span<VisibleItem> visible, float leastArea);

}  // namespace arshow::passes

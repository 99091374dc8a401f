#pragma once

namespace arshow {

/// Offers the members of the scripted components, of show objects and of videos to scripts.
void BindShowClasses();

}  // namespace arshow

#pragma once

namespace arshow {

class Catalog;

/// The portal door, what its room holds, and its kind of asset.
void RegisterPortal(Catalog& catalog);

}  // namespace arshow

#pragma once

namespace arshow {

class Catalog;

/// Makes the props and their parts known to templates, and the portal door to commands.
void RegisterProps(Catalog& catalog);

}  // namespace arshow

#pragma once

namespace arshow {

class Catalog;

/// The chests and the bomb.
void RegisterLocks(Catalog& catalog);

}  // namespace arshow

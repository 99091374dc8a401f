#pragma once

namespace arshow {

class Catalog;

/// Makes the parts of the editing panels known to templates.
void RegisterCollect(Catalog& catalog);

}  // namespace arshow

#pragma once

namespace arshow {

class Catalog;

/// Makes the hammer, wind and archery props and the scratch layers known to templates.
void RegisterActionProps(Catalog& catalog);

}  // namespace arshow

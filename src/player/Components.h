#pragma once

namespace arshow {

class Catalog;

/// Makes known the components that templates may name and the kinds that assets may be.
void RegisterComponents(Catalog& catalog);

}  // namespace arshow

#pragma once

namespace arshow {

class Catalog;

/// The telephone, the gramophone, the tower and the circuit, with their parts.
void RegisterPuzzles(Catalog& catalog);

}  // namespace arshow

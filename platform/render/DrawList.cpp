/*
 * Gathers what a view draws through one gate, Append(), which also turns away a mesh without
 * indices, since it has no triangles.
 */
#include "render/DrawList.h"

namespace arshow {

void DrawList::Add(DrawItem item) { Append({std::move(item), std::nullopt}); }

void DrawList::AddLayered(std::vector<DrawItem> items, Vector3 center) {
    for (DrawItem& item : items) Append({std::move(item), center});
}

void DrawList::Append(Entry entry) {
    const DrawItem& item = entry.item;
    if (item.mesh && item.material && !item.mesh->Data().indices.empty()) entries.push_back(std::move(entry));
}

}  // namespace arshow

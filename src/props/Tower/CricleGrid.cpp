/*
 * Places tiles round a circle and gives each its material, texture and size. Update compares the
 * number of active tiles with the last count and lays them out again when it differs, while the
 * setters only mark a layout as due. The list of tiles must be fresh before a layout, since
 * ResetSizeAndPos and Hide work on whatever ListTiles found last.
 */
#include "props/Tower/CricleGrid.h"

#include <utility>

#include "core/Error.h"
#include "props/Tower/Circle.h"
#include "props/Tower/TowerNum.h"
#include "render/MeshRenderer.h"

namespace arshow {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void CricleGrid::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("IsAutoRefresh", IsAutoRefresh).Add("IsChanged", IsChanged).Add("CellSize", CellSize);
    fields.Add("Radius", Radius).Add("m_StartAngle", m_StartAngle).Add("m_Angle", m_Angle);
    fields.Require("texture", texture).Require("m_childMaterial", m_childMaterial);
}

void CricleGrid::Awake() {
    const auto tiles = Self()->Children();
    for (const auto& tile : tiles) tile->Get<MeshRenderer>();
    // Counts the hidden children too, so that there is a texture for a tile that is switched on
    // later.
    if (texture.size() < tiles.size())
        throw Error("{} lacks texture[{}]", Self()->Description(), texture.size());
    RefreshAll();
    ResetSizeAndPos();
}

void CricleGrid::Update() {
    if (!IsAutoRefresh) return;
    if (IsChanged) return RefreshAll();
    ListTiles();
    // The new count replaces the old as they are compared. The old one starts at 0, so the first
    // active tiles bring about a layout.
    if (std::exchange(LastCheckCount, ListRect.size()) == ListRect.size()) return;
    // Leaves one more layout to RefreshAll in the next frame.
    IsChanged = true;
    ResetSizeAndPos();
}

void CricleGrid::RefreshAll() {
    if (!std::exchange(IsChanged, false)) return;
    ListTiles();
    ResetSizeAndPos();
}

void CricleGrid::ListTiles() {
    auto tempListRect = Self()->Children();
    std::erase_if(tempListRect, [](const auto& child) { return !child->IsActive(); });
    ListRect = std::move(tempListRect);
}

void CricleGrid::ResetSizeAndPos() {
    // Under a parent of scale 0.5, a radius of 4.2 becomes 2.1, and 1.05 after another call.
    if (const auto parent = Self()->Parent()) Radius *= parent->LocalScale().x;
    int index = 0;
    for (const auto& tile : ListRect) {
        const auto renderer = tile->Get<MeshRenderer>();
        renderer->material = m_childMaterial;
        // Textures go by place among the active tiles: with the first of three children off, the
        // second shows texture[0].
        renderer->OwnMaterial()->texture = texture.at(index);
        tile->SetLocalScale({CellSize, 0});
        tile->SetPosition(GerCurPosByIndex(index++));
    }
}

Vector3 CricleGrid::GerCurPosByIndex(int index) const {
    // The radius is a length in the world, but the circle turns and moves with the grid, wherever its show
    // stands.
    const Vector3 offset(OnCircle(Radius, m_StartAngle + m_Angle * index), 0);
    // With the default angles, tile 2 lies at 72 + 2 * 36 = 144 degrees before the grid's
    // rotation.
    return Self()->Position() + Self()->Rotation() * offset;
}

void CricleGrid::Hide() {
    for (const auto& tile : ListRect) {
        tile->Get<TowerNum>()->SetEnabled(false);
        // The tile goes inactive only after the fade, or there would be nothing to see of it.
        TweenMaterialAlpha(tile, tile->Get<MeshRenderer>()->OwnMaterial(), 0, kFadeSeconds)
            .OnComplete(tile, [tile] { tile->SetActive(false); });
    }
}

}  // namespace arshow

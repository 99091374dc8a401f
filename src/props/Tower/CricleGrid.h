#pragma once

#include "render/Material.h"
#include "scene/Component.h"

namespace arshow {

/// Lays its active children, flat tiles with a texture each, anticlockwise round a circle about the grid, in
/// its x-y plane. The radius counts in the world.
class CricleGrid final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Finds the tiles and lays them out, if that is due.
    void RefreshAll();
    /// Each call scales `Radius` by the parent's scale once more.
    void ResetSizeAndPos();
    /// The world position of a tile.
    Vector3 GerCurPosByIndex(int index) const;
    /// Fades the tiles out and switches them off.
    void Hide();

    float StartAngle() const { return m_StartAngle; }
    float Angle() const { return m_Angle; }
    const Shared<Material>& ChildMaterial() const { return m_childMaterial; }
    void SetStartAngle(float value) { Change(m_StartAngle, value); }
    void SetAngle(float value) { Change(m_Angle, value); }
    void SetChildMaterial(Shared<Material> value) { Change(m_childMaterial, std::move(value)); }

    /// Watches the number of tiles.
    bool IsAutoRefresh = true;
    /// A new layout is due.
    bool IsChanged = false;
    Vector2 CellSize;
    float Radius = 4.2f;
    /// One for each tile.
    std::vector<Shared<Texture>> texture;

protected:
    void Awake() override;
    void Update() override;

private:
    template <class T>
    void Change(T& setting, T value) {
        setting = std::move(value);
        IsChanged = true;
    }

    void ListTiles();

    float m_StartAngle = 72;
    float m_Angle = 36;
    Shared<Material> m_childMaterial;

    std::vector<Ref<SceneObject>> ListRect;
    std::size_t LastCheckCount = 0;
};

}  // namespace arshow

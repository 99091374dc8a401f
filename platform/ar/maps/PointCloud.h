#pragma once

#include "render/Drawable.h"
#include "vision/maps/SpatialMap.h"

namespace arshow {

/// Draws a map's points as dots, all of one size on the screen. They are given in the world's space.
class PointCloud final : public Drawable {
public:
    void Fields(FieldList& fields) override;
    void Draw(DrawList& list) override;

    std::shared_ptr<const std::vector<MapPoint>> points;
    Color color = Color::FromBytes(163, 236, 255);

protected:
    void Awake() override;

private:
    Shared<Mesh> mesh;
    Shared<Material> material;
};

}  // namespace arshow

#pragma once

#include "render/MeshRenderer.h"

namespace arshow {

/// Holds the material of its child "Sphere", as the sphere's own copy.
class Cubemap final : public Component {
public:
    Shared<Material> material;

protected:
    void Awake() override { material = Child<MeshRenderer>("Sphere")->OwnMaterial(); }
};

}  // namespace arshow

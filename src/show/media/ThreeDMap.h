#pragma once

#include "show/ModelBasic.h"

namespace arshow {

/// A map that lies on a tracked picture. The object is stretched to the picture while its first child, the
/// model, keeps its proportions. Taps go through the camera on that model's first child.
class ThreeDMap final : public SimpleModelBasic {
protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    Ref<SceneObject> modelTransform;
};

}  // namespace arshow

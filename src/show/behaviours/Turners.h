#pragma once

#include "show/behaviours/FingerGesture.h"

// Behaviours that turn their object.
namespace arshow {

enum class RotateAxis { X, Y, Z };
inline auto EnumNames(RotateAxis) { return std::array{"X", "Y", "Z"}; }

struct RotateFormate {
    /// Degrees a second.
    float speed = 0;
    RotateAxis axis = RotateAxis::X;
    Space space = Space::World;

    void Fields(RecordFields& fields) { fields.Add("speed", speed).Add("axis", axis).Add("space", space); }
};

/// Spins about one axis at a constant speed.
class ModelRotate final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// A value that is no axis leaves the direction as it was.
    ModelRotate& SetAxis(RotateAxis value);
    ModelRotate& SetSpeed(float value);
    void SetValue(const RotateFormate& rotateFormate);

    /// Degrees a second.
    float speed = 0;

protected:
    void Awake() override { SetAxis(axis); }
    void Update() override;

private:
    RotateAxis axis = RotateAxis::X;
    Vector3 axisv3;
    Space space = Space::World;
};

/// Keeps its object's front turned to a point, the main camera by default, so that the viewer sees what it
/// shows.
class LookAtCamera final : public Component {
public:
    void Fields(FieldList& fields) override;

    Ref<SceneObject> point;

protected:
    void Awake() override;
    void Update() override { Self()->FaceTo(point->Position()); }
};

/// Turns its object about the vertical as one finger circles it on the screen.
class OneFingerRotate final : public FingerGesture {
protected:
    void Awake() override;
    void Update() override;

private:
    float initAngleY = 0;
};

}  // namespace arshow

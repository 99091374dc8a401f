#pragma once

#include "widgets/Label.h"

// Helpers for templates that deal in directions and places.
namespace arshow {

/// Works a heading out from gravity and the raw magnetic field, smooths it, and shows it on a text and a
/// needle.
class EnhancedCompass final : public Component {
public:
    void Fields(FieldList& fields) override;

    static void GetSensorData(Vector3& gravity, Vector3& magnetic, Quaternion& attitude);
    /// In [0, 360).
    static float CalculateHeading(Vector3 gravity, Vector3 magnetic);
    /// Moves `current` toward a reading the short way round; the result is not wrapped.
    static float ComplementaryFilter(float current, float reading, float factor);
    void UpdateCompassUI(float degrees) const;

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Label> compassText;
    Ref<Rectangle> compassNeedle;
    /// The weight of a new reading.
    float smoothFactor = 0.02f;
    float heading = 0;
};

/// Carries points from one object's space into another's. At its start it puts `cubea` where that takes
/// `cubeb`.
class CoordinateConverter final : public Component {
public:
    void Fields(FieldList& fields) override;

    Vector3 ConvertPointToBFromA(Vector3 point) const {
        return BOrigin->PointToLocal(AOrigin->PointToWorld(point));
    }

protected:
    void Start() override { cubea->SetPosition(ConvertPointToBFromA(cubeb->Position())); }

private:
    Ref<SceneObject> AOrigin;
    Ref<SceneObject> BOrigin;
    Ref<SceneObject> cubea;
    Ref<SceneObject> cubeb;
};

}  // namespace arshow

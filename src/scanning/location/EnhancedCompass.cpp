/*
 * Each frame turns gravity and the magnetic field into a heading, blends it into the kept one and
 * writes the result to whichever of the two widgets the template names.
 */
#include "scanning/location/EnhancedCompass.h"

#include <algorithm>

#include "device/Device.h"

namespace arshow {

void EnhancedCompass::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("compassText", compassText)
        .Add("compassNeedle", compassNeedle)
        .Add("smoothFactor", smoothFactor);
}

void EnhancedCompass::Start() { Device::Get().SetOrientationEnabled(true); }

void EnhancedCompass::Update() {
    Vector3 gravity, magnetic;
    Quaternion attitude;
    GetSensorData(gravity, magnetic, attitude);
    heading = ComplementaryFilter(heading, CalculateHeading(gravity, magnetic), smoothFactor);
    UpdateCompassUI(heading);
}

void EnhancedCompass::GetSensorData(Vector3& gravity, Vector3& magnetic, Quaternion& attitude) {
    const Orientation sensors = Device::Get().CurrentOrientation();
    gravity = sensors.gravity;
    magnetic = sensors.magneticField;
    attitude = sensors.attitude;
    // As q and -q are the same rotation, this equals negating x and y: the attitude mirrored along
    // z.
    attitude.z = -attitude.z;
    attitude.w = -attitude.w;
}

float EnhancedCompass::CalculateHeading(Vector3 gravity, Vector3 magnetic) {
    // The two cross products remove the field's part along gravity, so a field that dips into the
    // ground still gives a level north. A field parallel to gravity gives no direction.
    const Vector3 down = Normalized(gravity);
    const Vector3 east = Normalized(glm::cross(down, magnetic));
    const Vector3 north = Normalized(glm::cross(east, down));
    return DirectionDegrees({north.z, north.x});
}

float EnhancedCompass::ComplementaryFilter(float current, float reading, float factor) {
    // From 350 toward 10 the difference is +20, so a factor of 0.5 gives 360, not 180. The clamp
    // prevents overshoot.
    return current + std::clamp(factor, 0.0f, 1.0f) * DeltaDegrees(current, reading);
}

void EnhancedCompass::UpdateCompassUI(float degrees) const {
    if (compassText) {
        const Vector3 raw = Device::Get().CurrentOrientation().magneticField;
        compassText->text = fmt::format("\nHeading: {:.1f}°\nrawVector:({:.2f}, {:.2f}, {:.2f})", degrees,
                                        raw.x, raw.y, raw.z);
    }
    if (compassNeedle) compassNeedle->Self()->SetLocalEulerAngles({0, 0, -degrees});
}

void CoordinateConverter::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Require("AOrigin", AOrigin)
        .Require("BOrigin", BOrigin)
        .Require("cubea", cubea)
        .Require("cubeb", cubeb);
}

}  // namespace arshow

#pragma once

#include <numbers>

#include "ar/ArSession.h"
#include "scanning/location/Geography.h"

// Components with which a template can try the location technique outside the location mode.
namespace arshow {

/// Puts its object where a fixed geographic point lies, seen from the device.
class NewBehaviourScript final : public Component {
public:
    static constexpr double PI = std::numbers::pi;

    void Fields(FieldList& fields) override;

    /// The device is at `lat` and `lon`, in WGS-84; the offset is turned by `M` degrees.
    void SetPos(double lat, double lon, float M);

    static GroundOffset CalculateDistanceComponents(double latitude1, double longitude1, double latitude2,
                                                    double longitude2) {
        return OffsetBetween({latitude1, longitude1}, {latitude2, longitude2});
    }
    static std::array<double, 2> RotatePoint(double a, double b, double M);
    /// Along the great circle, in metres.
    static double Distance(double LatA, double LonA, double LatB, double LonB);

protected:
    void Start() override;

private:
    /// Latitude and longitude, in GCJ-02.
    std::vector<double> pos;
    float height = 0;
    /// The same in WGS-84.
    GpsUtil::LatLon changePos{};
};

/// Takes one fix and hands it, with the heading, to the NewBehaviourScript below it.
class ArrowTest final : public Component {
public:
    static constexpr float EARTH_RADIUS = kEarthRadius;

protected:
    void Awake() override { newBehaviour = Self()->GetBelow<NewBehaviourScript>(); }
    void Start() override;
    void OnDestroy() override;

private:
    Routine HandOver();

    Ref<NewBehaviourScript> newBehaviour;
};

/// Turns a widget by the compass, so that it points north.
class ArrowUI final : public Component {
protected:
    void Update() override {
        Self()->SetEulerAngles({0, 0, Device::Get().CurrentOrientation().magneticHeading});
    }
};

/// Listens to a session, by default the scene's, until that runs.
class TestLocation final : public Component {
public:
    void Fields(FieldList& fields) override;

protected:
    void Start() override;

private:
    Ref<ArSession> session;
    Ref<ArrowTest> arrow;
};

}  // namespace arshow

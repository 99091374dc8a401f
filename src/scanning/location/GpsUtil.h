#pragma once

#include <array>
#include <numbers>

namespace arshow {

/// Converts between the datums met in China: WGS-84, which a device reports; GCJ-02, in which commands give
/// their places; and BD-09, a further offset of that. All in degrees.
class GpsUtil {
public:
    /// Latitude, longitude.
    using LatLon = std::array<double, 2>;

    static constexpr double pi = std::numbers::pi;
    static constexpr double x_pi = 52.35987755982988;
    /// The Krasovsky 1940 ellipsoid: its semi-major axis and its first eccentricity squared.
    static constexpr double a = 6378245;
    static constexpr double ee = 0.006693421622965943;

    static bool OutOfChina(double lat, double lon);
    static double TransformLat(double x, double y);
    static double TransformLon(double x, double y);

    /// A point outside China comes back unchanged.
    static LatLon Gps84ToGcj02(double lat, double lon) { return transform(lat, lon); }
    static LatLon transform(double lat, double lon);
    /// Good to about two metres.
    static LatLon Gcj02ToGps84(double lat, double lon);
    static LatLon Gcj02ToBd09(double lat, double lon);
    static LatLon Bd09ToGcj02(double lat, double lon);
    static LatLon Gps84ToBd09(double lat, double lon);
    /// Rounded to six decimals.
    static LatLon Bd09ToGps84(double lat, double lon);

    static double Retain6(double num);
};

}  // namespace arshow

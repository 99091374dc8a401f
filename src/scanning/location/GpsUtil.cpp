/*
 * Shifts points between three datums. `transform` adds the offset that leads from WGS-84 to
 * GCJ-02, and the BD-09 pair works on distance and angle in polar form. Conversions between WGS-84
 * and BD-09 are chained through GCJ-02, with `std::apply` spreading each result into latitude and
 * longitude, in that order.
 */
#include "scanning/location/GpsUtil.h"

#include <fmt/core.h>

#include <cmath>
#include <tuple>

#include "core/Text.h"

namespace arshow {
namespace {

/// Two of the sine waves that the offset is made of, each as an amplitude and a multiple of pi.
double Waves(double first, double firstTurns, double second, double secondTurns) {
    return (first * std::sin(firstTurns * GpsUtil::pi) + second * std::sin(secondTurns * GpsUtil::pi)) * 2 /
           3;
}

}  // namespace

bool GpsUtil::OutOfChina(double lat, double lon) {
    // A plain rectangle, whose edges count as inside.
    return lon < 72.004 || lon > 137.8347 || lat < 0.8293 || lat > 55.8271;
}

double GpsUtil::TransformLat(double x, double y) {
    // Here x is the longitude's and y the latitude's distance in degrees from 105 E, 35 N, and the
    // result is in metres. West of 105 x is negative, hence the absolute value under the root.
    return -100 + 2 * x + 3 * y + 0.2 * y * y + 0.1 * x * y + 0.2 * std::sqrt(std::abs(x)) +
           Waves(20, 6 * x, 20, 2 * x) + Waves(20, y, 40, y / 3) + Waves(160, y / 12, 320, y / 30);
}

double GpsUtil::TransformLon(double x, double y) {
    return 300 + x + 2 * y + 0.1 * x * x + 0.1 * x * y + 0.1 * std::sqrt(std::abs(x)) +
           Waves(20, 6 * x, 20, 2 * x) + Waves(20, x, 40, x / 3) + Waves(150, x / 12, 300, x / 30);
}

GpsUtil::LatLon GpsUtil::transform(double lat, double lon) {
    if (OutOfChina(lat, lon)) return {lat, lon};
    const double phi = lat / 180 * pi;
    const double m = 1 - ee * std::sin(phi) * std::sin(phi);
    // The radii turn metres into degrees. At 35 N, 105 E the offsets of -100 m and 300 m become
    // about -0.0009 and 0.0033 degrees.
    const double meridianRadius = a * (1 - ee) / (m * std::sqrt(m));
    const double parallelRadius = a / std::sqrt(m) * std::cos(phi);
    return {lat + TransformLat(lon - 105, lat - 35) * 180 / (meridianRadius * pi),
            lon + TransformLon(lon - 105, lat - 35) * 180 / (parallelRadius * pi)};
}

GpsUtil::LatLon GpsUtil::Gcj02ToGps84(double lat, double lon) {
    const auto [shiftedLat, shiftedLon] = transform(lat, lon);
    // Subtracts the offset found at the shifted point itself, which nearly equals the one at the
    // true point. Outside China that offset is zero.
    return {2 * lat - shiftedLat, 2 * lon - shiftedLon};
}

GpsUtil::LatLon GpsUtil::Gcj02ToBd09(double lat, double lon) {
    const double z = std::hypot(lon, lat) + 0.00002 * std::sin(lat * x_pi);
    const double theta = std::atan2(lat, lon) + 0.000003 * std::cos(lon * x_pi);
    return {z * std::sin(theta) + 0.006, z * std::cos(theta) + 0.0065};
}

GpsUtil::LatLon GpsUtil::Bd09ToGcj02(double lat, double lon) {
    // Undoes `Gcj02ToBd09` in reverse order: the constant shift first, then the distance and
    // angle.
    const double x = lon - 0.0065;
    const double y = lat - 0.006;
    const double z = std::hypot(x, y) - 0.00002 * std::sin(y * x_pi);
    const double theta = std::atan2(y, x) - 0.000003 * std::cos(x * x_pi);
    return {z * std::sin(theta), z * std::cos(theta)};
}

GpsUtil::LatLon GpsUtil::Gps84ToBd09(double lat, double lon) {
    return std::apply(Gcj02ToBd09, Gps84ToGcj02(lat, lon));
}

GpsUtil::LatLon GpsUtil::Bd09ToGps84(double lat, double lon) {
    const auto [exactLat, exactLon] = std::apply(Gcj02ToGps84, Bd09ToGcj02(lat, lon));
    return {Retain6(exactLat), Retain6(exactLon)};
}

// Rounds by way of text, so 39.90876543 becomes 39.908765; if parsing fails, the number stays
// unrounded.
double GpsUtil::Retain6(double num) { return ParseDouble(fmt::format("{:.6f}", num)).value_or(num); }

}  // namespace arshow

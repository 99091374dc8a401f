/*
 * Checks coordinate conversions, ground distances and compass arithmetic against fixed numbers,
 * without a player or a scene. The conversions share one table of function pointers, inputs and
 * expected results, which a single loop runs through; the other two tests call their functions
 * directly.
 */
#include <gtest/gtest.h>

#include "scanning/location/EnhancedCompass.h"
#include "scanning/location/LocationDemo.h"

namespace arshow {
namespace {

TEST(Geodesy, AgreesWithValuesComputedElsewhere) {
    struct Case {
        GpsUtil::LatLon (*convert)(double, double);
        GpsUtil::LatLon from, to;
    };
    // Latitude comes first. The results of Gcj02ToGps84 mirror those of Gps84ToGcj02 about the
    // input (31.2284577376 + 31.2323422624 = 2 * 31.2304), so the way back is an approximation,
    // not an exact inverse. The last two rows expect the input unchanged, as GCJ-02 shifts nothing
    // outside China.
    const Case cases[] = {{GpsUtil::Gps84ToGcj02, {31.2304, 121.4737}, {31.2284577376, 121.4782230593}},
                          {GpsUtil::Gps84ToGcj02, {43.8256, 87.6168}, {43.8268053931, 87.6196499495}},
                          {GpsUtil::Gcj02ToGps84, {31.2304, 121.4737}, {31.2323422624, 121.4691769407}},
                          {GpsUtil::Gcj02ToGps84, {43.8256, 87.6168}, {43.8243946069, 87.6139500505}},
                          {GpsUtil::Gcj02ToBd09, {31.2304, 121.4737}, {31.2363348198, 121.4802374034}},
                          {GpsUtil::Gcj02ToBd09, {43.8256, 87.6168}, {43.8317762578, 87.6232336079}},
                          {GpsUtil::Bd09ToGcj02, {31.2304, 121.4737}, {31.2243420003, 121.4671951405}},
                          {GpsUtil::Bd09ToGcj02, {43.8256, 87.6168}, {43.8193668213, 87.6103974997}},
                          {GpsUtil::Gps84ToBd09, {31.2304, 121.4737}, {31.2343105937, 121.4847814685}},
                          {GpsUtil::Gps84ToBd09, {43.8256, 87.6168}, {43.8329497948, 87.6260997708}},
                          {GpsUtil::Bd09ToGps84, {31.2304, 121.4737}, {31.2262700000, 121.4626520000}},
                          {GpsUtil::Bd09ToGps84, {43.8256, 87.6168}, {43.8181620000, 87.6075530000}},
                          {GpsUtil::Gps84ToGcj02, {60, 121}, {60, 121}},
                          {GpsUtil::Gcj02ToGps84, {48.85, 2.35}, {48.85, 2.35}}};
    for (const auto& [convert, from, to] : cases) {
        EXPECT_NEAR(convert(from[0], from[1])[0], to[0], 1e-9);
        EXPECT_NEAR(convert(from[0], from[1])[1], to[1], 1e-9);
    }
}

TEST(Geodesy, MeasuresTheGround) {
    const GroundOffset offset = OffsetBetween({60, 10}, {60.001, 10.001});
    // A thousandth of a degree is 111.32 m northwards; eastwards it shrinks by cos 60° = 0.5 to
    // 55.66 m.
    EXPECT_NEAR(offset.north, 111.32, 0.01);
    EXPECT_NEAR(offset.east, 55.66, 0.01);
    // A quarter of a great circle on a sphere of radius 6371 km: 6371000 * pi / 2 = 10007543 m.
    EXPECT_NEAR(NewBehaviourScript::Distance(0, 0, 90, 0), 10007543, 1);
    EXPECT_NEAR(NewBehaviourScript::Distance(31.2304, 121.4737, 31.2304, 121.4737), 0, 0.2);
}

TEST(Compass, IgnoresTheFieldsDipAndBlendsTheShortWayRound) {
    EXPECT_FLOAT_EQ(EnhancedCompass::CalculateHeading({0, -9.8f, 0}, {20, -40, 0}), 90);
    EXPECT_FLOAT_EQ(EnhancedCompass::CalculateHeading({0, -9.8f, 0}, {0, -40, 0}), 0);
    // The short way from 359 to 1 leads to 361: 359 + 0.75 * (361 - 359) = 360.5, which is not
    // wrapped back below 360.
    EXPECT_FLOAT_EQ(EnhancedCompass::ComplementaryFilter(359, 1, 0.75f), 360.5f);
}

}  // namespace
}  // namespace arshow

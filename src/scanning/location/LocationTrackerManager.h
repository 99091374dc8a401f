#pragma once

#include "scanning/ScanManagerBasic.h"
#include "scanning/guide/GuidedUIControl.h"
#include "show/ShowManager.h"

// The location mode. An asset's position is its longitude, its height in metres and its latitude, in GCJ-02.
namespace arshow {

struct LocationFix;

/// The `scanInfo` of the location mode.
struct LocationTrack {
    std::vector<std::string> assetName;
    bool isNeedArrowGuide = false;

    void Fields(RecordFields& fields) {
        fields.Add("assetName", assetName).Add("isNeedArrowGuide", isNeedArrowGuide);
    }
};

class LocationTrackerManager final : public SingletonVariant<LocationTrackerManager, ScanManagerBasic> {
public:
    void SetValue(const JsonObject& j);

    bool isNeedArrowGuide = false;

protected:
    void Start() override;
};

/// Makes the device's first fix the origin, and turns itself so that its x points east and its z north.
class LocationShowManager final : public SingletonVariant<LocationShowManager, ShowManager> {
public:
    /// Shows the objects of `assetName`, as soon as the show is complete and the origin known.
    void Show() { Run(ShowWhenPlaced()); }

    /// Longitude, height and latitude as metres east of, above and north of the origin.
    Vector3 CalculateDistanceComponents(Vector3 v) const;

    std::vector<std::string> assetName;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetOrigin(const LocationFix& fix);
    /// Without a place there is no show: the task ends as one whose session fails does.
    void FailWithoutFix(const std::string& failure);
    Routine PlaceWhenComplete();
    Routine ShowWhenPlaced();

    float zeroLatitude = 0;
    float zeroLongitude = 0;
    bool isPlaced = false;
};

class LocationUIControl final : public SingletonVariant<LocationUIControl, GuidedUIControl> {};

}  // namespace arshow

#pragma once

#include "scanning/ScanManagerBasic.h"
#include "scanning/points/MegaPonitObject.h"

namespace arshow {

/// The part of a `scanInfo` that lists the named points.
struct PointList {
    bool isNeedArrowGuide = false;
    std::vector<JsonObject> megaPoints;

    void Fields(RecordFields& fields) {
        fields.Add("isNeedArrowGuide", isNeedArrowGuide).Add("megaPoints", megaPoints);
    }
};

/// What blocks and sparse maps have in common: their scan targets are named points, in the world's space.
class PointScanManager : public SingletonVariant<PointScanManager, ScanManagerBasic> {
public:
    /// Empty when there is none of that name.
    Ref<MegaPonitObject> GetMegaPoint(const std::string& pointName) const {
        return FindTarget<MegaPonitObject>(pointName);
    }

    void ShowAll();
    void HideAll();
    bool AnyPointShowed() const;
    /// The place has been recognised: the prompt gives way to the points and their arrows.
    void BeginShowing();

protected:
    void CreateMegaPoints(const PointList& list);
    /// The new point is hidden. Throws, naming the entry by `where`, when it is bad or its name is taken.
    virtual Ref<SceneObject> CreateMegaPoint(const JsonObject& point, const std::string& where);

private:
    bool isNeedArrowGuide = false;
};

}  // namespace arshow

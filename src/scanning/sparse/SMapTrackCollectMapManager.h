#pragma once

#include "ar/maps/MapBuilder.h"
#include "scanning/ScanManagerBasic.h"
#include "scanning/sparse/SparseMap.h"

namespace arshow {

/// What "U3d_MapData" tells the host.
struct MapData {
    std::string Name;
    std::string ID;
    /// A JPEG file as Base64.
    std::string Image;

    void Fields(RecordFields& fields) { fields.Add("Name", Name).Add("ID", ID).Add("Image", Image); }
};

/// Shows a stored map's points, and tells the operator whether it is recognised.
class SMapCollectMapController final : public MapViewer {
public:
    void View(const MapInfo& source) override;

private:
    void TargetFound() override;
    void TargetLost() override;
};

/// Lets an operator build a map and store it, or view one that is stored already.
class SMapTrackCollectMapManager final
    : public SingletonVariant<SMapTrackCollectMapManager,
                              MapOwner<ScanManagerBasic, SMapCollectMapController>> {
public:
    /// Stops building, and saves the map with the next frame as its preview. Ignored while a save is under
    /// way.
    void Snapshot();

    static std::string Texture2DToBase64(const Picture& texture);
    static Picture HorizontalFlipTexture(const Picture& texture) { return texture.Mirrored(); }
    static Picture VerticalFlipTexture(const Picture& texture) { return texture.Flipped(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Upload();
    void OnHosted(const std::optional<MapInfo>& map);
    void FailSaving();
    void EndSaving();

    Ref<MapTracker> mapTracker;
    Ref<MapBuilder> mapBuilder;
    Picture capturedImage;
    std::string mapName;
    bool IsSaving = false;
    /// Of those that succeeded. The host hears of the first only.
    int uploadCount = 0;
    bool isTracker = false;
};

}  // namespace arshow

#pragma once

#include <string>
#include <vector>

#include "render/Texture.h"

namespace arshow {

using Words = std::vector<std::string>;

/// The words that the player shows or sends about its own state, in one language.
class ILanguageBasic {
public:
    virtual ~ILanguageBasic() = default;

    virtual std::string GetPlaneTip() const = 0;
    /// The plane modes' prompt when the show goes on a wall.
    virtual std::string GetWallTip() const = 0;
    /// Position, rotation, scale.
    virtual Words GetControlPlaneWords() const = 0;
    virtual std::string GetControlPlaneInputWord() const = 0;
    virtual std::string GetControlPlaneAmplitudeWord() const = 0;
    /// A picture that carries words, such as "Save"; empty when there is none of that name.
    virtual Shared<Sprite> GetResourcesSprite(const std::string& spritename) const = 0;
    /// The size rules "1", "2" and custom.
    virtual Words GetControlPlaneSizeRuleAll() const = 0;
    /// The size rules "2" and custom.
    virtual Words GetControlPlaneSizeRule() const = 0;
    /// The scan prompt and the save button's label.
    virtual Words GetSMapTrackCollectMapUIWords() const = 0;
    /// Save failed, recognised, lost.
    virtual Words GetSMapTrackCollectMapTipsWords() const = 0;
    virtual std::string GetMegaTip() const = 0;
    virtual std::string GetVideoLoadingTip() const = 0;
    /// Follows an asset's name directly.
    virtual std::string ObjNullTip() const = 0;
    virtual std::string ScanImageNullTip() const = 0;
};

}  // namespace arshow

#pragma once

#include "show/ShowManager.h"
#include "show/media/PassCounter.h"

// The kinds of asset that are videos, pictures and sounds, and their `assetInfo` records. Each kind's
// template is a bundle of the route with a fixed name, and also gives the object its rewards.
namespace arshow {

class Catalog;

struct AudioInfo : PassRules {
    std::string fileName;
    bool isLoop = false;

    void Fields(RecordFields& fields) {
        ListPassRules(fields.Add("fileName", fileName).Add("isLoop", isLoop));
    }
};

struct VideoInfo : AudioInfo {
    std::optional<std::string> sizeRule;

    void Fields(RecordFields& fields) { AudioInfo::Fields(fields.Add("sizeRule", sizeRule)); }
};

struct TextureInfo {
    std::optional<std::string> sizeRule;
    std::string fileName;

    void Fields(RecordFields& fields) { fields.Add("sizeRule", sizeRule).Add("fileName", fileName); }
};

struct ClearTextureInfo {
    std::optional<std::string> sizeRule;
    std::string maskFileName;
    /// What lies under the mask.
    std::string showFileName;
    std::optional<std::string> clearFinishTips;

    void Fields(RecordFields& fields) {
        fields.Add("sizeRule", sizeRule).Add("maskFileName", maskFileName).Add("showFileName", showFileName);
        fields.Add("clearFinishTips", clearFinishTips);
    }
};

struct ClearVideoInfo : ClearTextureInfo, PassRules {
    bool isLoop = false;

    void Fields(RecordFields& fields) {
        ClearTextureInfo::Fields(fields);
        ListPassRules(fields.Add("isLoop", isLoop));
    }
};

void CreateVideo(ShowManager& show, const Asset& asset);
void CreateTransfromVideo(ShowManager& show, const Asset& asset);
void CreateTexture(ShowManager& show, const Asset& asset);
void CreateAudio(ShowManager& show, const Asset& asset);
void CreateClearTexture(ShowManager& show, const Asset& asset);
void CreateClearVideo(ShowManager& show, const Asset& asset);
void CreateClearTransfromVideo(ShowManager& show, const Asset& asset);

/// Makes this folder's components known to templates, and its kinds to the show manager.
void RegisterMediaKinds(Catalog& catalog);

}  // namespace arshow

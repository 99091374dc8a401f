#pragma once

#include "AssetLoader/ResourcesManager.h"
#include "show/ModelBasic.h"
#include "show/ShowManager.h"

// The kinds of asset that are models, and their `assetInfo` records.
namespace arshow {

struct SimpleModel {
    bool isLookCamera = false;
    /// A pinch scales it.
    bool isScale = false;
    bool isStartAnimation = false;
    std::string modelName;

    void Fields(RecordFields& fields) {
        fields.Add("isLookCamera", isLookCamera).Add("isScale", isScale);
        fields.Add("isStartAnimation", isStartAnimation).Add("modelName", modelName);
    }
};

struct NormalModel : SimpleModel {
    /// Seconds of being shown after which it passes by itself; 0 for never.
    float autoPassTime = 0;

    void Fields(RecordFields& fields) {
        SimpleModel::Fields(fields);
        fields.Add("autoPassTime", autoPassTime);
    }
};

struct PasswordModel : SimpleModel {
    std::optional<std::string> password;
    std::string rightSound;
    std::string errorSound;
    int maxErrorTime = 0;

    void Fields(RecordFields& fields) {
        SimpleModel::Fields(fields);
        fields.Add("password", password).Add("rightSound", rightSound).Add("errorSound", errorSound);
        fields.Add("maxErrorTime", maxErrorTime);
    }
};

/// Its `autoPassTime` is read and has no effect.
struct GLTFModel : NormalModel {
    /// A RotateFormate.
    JsonObject autoRotate;

    void Fields(RecordFields& fields) {
        NormalModel::Fields(fields);
        fields.Add("autoRotate", autoRotate);
    }
};

void CreatePasswordModel(ShowManager& show, const Asset& asset);
void CreateNormalModel(ShowManager& show, const Asset& asset);
void CreateSimpleModel(ShowManager& show, const Asset& asset);
void CreateGLTF(ShowManager& show, const Asset& asset);

/// Gives a model what every kind takes from its asset and record.
void SetUpModel(ModelBasic& model, const Asset& asset, const SimpleModel& info);

/// Makes a T from the bundle that the asset's record names. `configure(model, info)` adds the kind's own
/// settings.
template <class T, std::derived_from<SimpleModel> Info, class Configure>
void CreateBundledModel(ShowManager& show, const Asset& asset, Configure configure) {
    const auto info = asset.ReadInfo<Info>();
    ResourcesManager::Instance()->LoadAssetBundle(
        &show, info.modelName, [show = Ref(&show), asset, info, configure](const Shared<Template>& loaded) {
            if (const Ref<T> model = show->template CreateObject<T>(loaded, asset, true)) {
                configure(*model, info);
                SetUpModel(*model, asset, info);
            }
        });
}

}  // namespace arshow

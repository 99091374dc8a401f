/*
 * Turns asset records into models of the show. Bundled kinds go through CreateBundledModel, whose
 * callback first applies the kind's own settings and then SetUpModel; an imported GLTF model takes
 * its own path but ends in the same SetUpModel. The play mode decides which behaviours are added.
 */
#include "show/ModelKinds.h"

#include "bridge/Commander.h"
#include "show/NormalModelBasic.h"
#include "show/PasswordModelBasic.h"
#include "show/behaviours/PinchScalePlus.h"
#include "show/behaviours/TimeToAutoPass.h"
#include "show/behaviours/Turners.h"

namespace arshow {

void SetUpModel(ModelBasic& model, const Asset& asset, const SimpleModel& info) {
    model.tips = asset.tips;
    model.isFollowDevice = asset.isFollowDevice;
    model.rewardNames = asset.rewards;
    model.isStartAnimation = info.isStartAnimation;
    if (info.isScale && CurrentPlayMode() == PlayMode::Play) model.Self()->Add<PinchScalePlus>();
    if (info.isLookCamera) model.Self()->Add<LookAtCamera>();
    // Init() places the model without activating it. It reads isFollowDevice to choose the parent,
    // so that field must be set before this call.
    if (CurrentPlayMode() == PlayMode::Collect) model.Init();
}

void CreatePasswordModel(ShowManager& show, const Asset& asset) {
    CreateBundledModel<PasswordModelBasic, PasswordModel>(
        show, asset, [](PasswordModelBasic& model, const PasswordModel& info) {
            model.maxErrorTime = info.maxErrorTime;
            model.password = info.password;
            model.rightSound = info.rightSound;
            model.errorSound = info.errorSound;
        });
}

void CreateNormalModel(ShowManager& show, const Asset& asset) {
    CreateBundledModel<NormalModelBasic, NormalModel>(
        show, asset, [](NormalModelBasic& model, const NormalModel& info) {
            // An autoPassTime of 0 adds no timer at all, and neither does a mode other than Play.
            if (info.autoPassTime == 0 || CurrentPlayMode() != PlayMode::Play) return;
            model.Self()->Add<TimeToAutoPass>()->currentTime = info.autoPassTime;
        });
}

void CreateSimpleModel(ShowManager& show, const Asset& asset) {
    CreateBundledModel<SimpleModelBasic, SimpleModel>(show, asset,
                                                      [](SimpleModelBasic&, const SimpleModel&) {});
}

void CreateGLTF(ShowManager& show, const Asset& asset) {
    const auto info = asset.ReadInfo<GLTFModel>();
    Ref<SceneObject> imported;
    try {
        // The callback writes to a local by reference and the result is used right below, so this
        // relies on LoadGLTF calling it before returning.
        ResourcesManager::Instance()->LoadGLTF(
            info.modelName, [&](Ref<SceneObject> object) { imported = std::move(object); });
    } catch (const Error& error) {
        LogError("The model of \"{}\" cannot be imported: {}", asset.assetName, error.what());
    }

    // After a failed import `imported` is still empty here; the check of the result keeps the
    // steps below from using a model that was not made.
    const auto model = show.AddBasicComponent<NormalModelBasic>(imported, asset, true);
    if (!model) return;
    SetUpModel(*model, asset, info);
    if (info.autoRotate) {
        const auto spin =
            info.autoRotate.As<RotateFormate>(fmt::format("The autoRotate of \"{}\"", asset.assetName));
        imported->Add<ModelRotate>()->SetValue(spin);
    }
}

}  // namespace arshow

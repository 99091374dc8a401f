/*
 * Registers the component types with the catalog and the asset kinds with ShowManager. The
 * Player's constructor calls it before it adds and loads scenes, so the types and kinds are known
 * by the time the first scene is entered. Components are registered by C++ type and the kinds
 * below by a text that goes with a creating function.
 */
#include "player/Components.h"

#include "AssetLoader/ResourcesManager.h"
#include "Language/LanguageManager.h"
#include "TrackCollect/CollectComponents.h"
#include "bridge/TestAids.h"
#include "props/PropComponents.h"
#include "scanning/guide/UIArrow.h"
#include "scanning/location/EnhancedCompass.h"
#include "scanning/location/LocationDemo.h"
#include "scanning/plane/PlaneTarget.h"
#include "scanning/plane/SessionComponent.h"
#include "scanning/sparse/SMapTrackCollectMapUIControl.h"
#include "scene/Catalog.h"
#include "show/CaptureControl.h"
#include "show/MegaObjectBasic.h"
#include "show/ModelControl.h"
#include "show/ModelKinds.h"
#include "show/NormalModelBasic.h"
#include "show/PasswordModelBasic.h"
#include "show/behaviours/Movers.h"
#include "show/behaviours/PinchDriver.h"
#include "show/behaviours/PinchScalePlus.h"
#include "show/behaviours/SelectByFingerControl.h"
#include "show/behaviours/TimeToAutoPass.h"
#include "show/behaviours/Turners.h"
#include "show/media/MediaKinds.h"
#include "show/script/ScriptKind.h"
#include "ui/DebugText.h"
#include "ui/LightControl.h"

namespace arshow {

// The types are template arguments, so a component that is renamed or removed stops the build here
// until its entry is changed.
void RegisterComponents(Catalog& catalog) {
    catalog.AddComponents<ResourcesManager, LanguageManager, LightControl, CaptureControl, DebugText>();
    catalog.AddComponents<SelectByFingerControl, TestButton, TestView>();
    catalog.AddComponents<UIArrow, SMapTrackCollectMapUIControl>();
    catalog.AddComponents<PlaneTarget, Common::SessionComponent>();
    catalog.AddComponents<EnhancedCompass, CoordinateConverter, ArrowTest, NewBehaviourScript, ArrowUI,
                          TestLocation>();

    catalog.AddComponents<ObjectBasic, ModelBasic, SimpleModelBasic, NormalModelBasic, PasswordModelBasic>();
    catalog.AddComponents<MegaObjectBasic, ModelControl, TimeToAutoPass>();
    catalog.AddComponents<ModelRotate, LookAtCamera, OneFingerRotate, MoveUp, MoveDown, ModelMove>();
    catalog.AddComponents<PinchScalePlus, PinchDriver, PinchTransformBasic, PinchTransformPosition>();
    catalog.AddComponents<PinchTransformScale, PinchTransformUIScale>();
    // Props, and further down the collect, media and script groups, register themselves through
    // functions of their own that get the same catalog. An addition to one of those groups belongs
    // there, not in the lists above.
    RegisterProps(catalog);

    RegisterCollect(catalog);

    // AddKind is called on the class, so no scene needs to have a ShowManager yet. The compiler
    // cannot check these texts: a changed spelling still builds, but the kind is then registered
    // under another name.
    ShowManager::AddKind("passwordmodel", CreatePasswordModel);
    ShowManager::AddKind("normalmodel", CreateNormalModel);
    ShowManager::AddKind("simplemodel", CreateSimpleModel);
    ShowManager::AddKind("gltf", CreateGLTF);
    RegisterMediaKinds(catalog);
    RegisterScriptKind(catalog);
}

}  // namespace arshow

/*
 * Turns an "xLua" asset into a scene object with an XLuaReader, and registers that kind with the
 * show. Creation only stores the script: its environment is built when CreateCompleted is raised,
 * so that joined assets made after the reader can be found too.
 */
#include "show/script/ScriptKind.h"

#include "scene/Catalog.h"
#include "show/script/ShowBindings.h"
#include "show/script/XLuaReader.h"

namespace arshow {

void CreateXLuaReader(ShowManager& show, const Asset& asset) {
    const auto info = asset.ReadInfo<XLuaFormate>();
    const auto reader = SceneObject::Create(asset.assetName)->Add<XLuaReader>();
    reader->joinAssets = info.joinAssets;
    reader->script = info.script;
    reader->allowRestDo = info.allowRestDo;
    reader->tips = asset.tips;
    show.CreateCompleted.Listen(reader, [reader] { reader->InitXlua(); });
    // Last, because the reader may be the object that completes the show.
    show.AddBasicComponent<XLuaReader>(reader->Self(), asset, true);
}

void RegisterScriptKind(Catalog& catalog) {
    catalog.AddComponents<LuaBehaviour, XLuaReader>();
    ShowManager::AddKind("xLua", CreateXLuaReader);
    BindShowClasses();
}

}  // namespace arshow

/*
 * Runs a command's script against other objects of the show. InitXlua() builds the table once, on
 * the show's completion or at the first Show(), whichever comes first. Joined names without an
 * object are logged and left out.
 */
#include "show/script/XLuaReader.h"

#include <utility>

#include "core/Text.h"
#include "script/Script.h"
#include "show/ShowManager.h"

namespace arshow {

void XLuaReader::InitXlua() {
    if (std::exchange(isInitialised, true)) return;
    CreateEnvironment();
    for (const std::string& name : joinAssets) {
        const auto show = ShowManager::Existing();
        const auto object = show ? show->GetObject(name) : nullptr;
        if (!object) {
            LogError(R"(The script "{}" joins "{}", which is not in the show)", Name(), Excerpt(name));
            continue;
        }
        object->allowHide = false;
        luaTable->Set(name, Ref<Object>(object->Self()));
        joined.push_back(object);
    }
}

void XLuaReader::Show(Ref<SceneObject>, bool, Action action) {
    if (action) action();
    Self()->SetActive(true);
    // Whoever heard of the show's completion before the reader did may show it at once.
    InitXlua();

    if (std::exchange(firstShow, false)) {
        for (const auto& object : joined) {
            // An object may have gone since it was joined, and a script that joins itself cannot
            // become its own parent.
            if (object && object.Get() != this) Guarded([&] { object->SetParent(Self()); });
        }
    } else if (!allowRestDo) {
        return;
    }
    // The local handle keeps the table alive if the script destroys its own reader while it runs.
    if (const auto table = luaTable) table->Run(script, Name());
}

}  // namespace arshow

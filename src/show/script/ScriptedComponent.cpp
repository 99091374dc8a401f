/*
 * Gives a component its own Lua interpreter and a table with "self" and the listed objects, then
 * runs the script and its "Awake". Other hooks stay empty, and Call() skips them, until an AddLua
 * method fetches them from the table.
 */
#include "show/script/ScriptedComponent.h"

#include "script/Script.h"

namespace arshow {

namespace {

const std::string& NameOf(const Ref<Object>& listed) {
    const auto component = listed.As<Component>();
    return component ? component->Name() : listed.As<SceneObject>()->name;
}

}  // namespace

void ScriptedComponent::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("luaScript", luaScript).Add("objectlist", objectlist);
}

void ScriptedComponent::Awake() {
    if (!luaScript) return;
    CreateEnvironment();
    // A handle of its own, because the script may assign to `luaTable`.
    const auto table = luaTable;
    for (const auto& listed : objectlist) {
        if (listed) table->Set(NameOf(listed), listed);
    }
    // The script's name is cut at the first dot: "door.lua.txt" runs as "door", and a name without
    // a dot stays whole.
    table->Run(luaScript->text, luaScript->name.substr(0, luaScript->name.find('.')));
    Call(Defined("Awake"));
}

void ScriptedComponent::OnDestroy() {
    // The hook is a function of the interpreter, so it has to run before that is ended.
    Call(luaOnDestroy);
    DisposeEnvironment();
}

void ScriptedComponent::CreateEnvironment() {
    luaEnv = std::make_shared<Script>();
    luaTable = luaEnv->Environment();
    luaTable->Set("self", Ref<Object>(this));
}

void ScriptedComponent::DisposeEnvironment() {
    luaStart = luaUpdate = luaOnDestroy = luaOnEnable = luaOnDisable = nullptr;
    luaTable = nullptr;
    luaEnv.reset();
}

Action ScriptedComponent::Defined(const std::string& name) const {
    return luaTable ? luaTable->Function(name) : Action();
}

void ScriptedComponent::Call(const Action& hook) {
    if (hook) hook();
}

}  // namespace arshow

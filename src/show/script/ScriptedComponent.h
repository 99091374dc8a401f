#pragma once

#include "scene/Component.h"

namespace arshow {

class Script;
class ScriptTable;

/// A component on which a template may set a Lua script. The script runs when the component wakes, and then
/// its "Awake"; it hears of the rest of the life cycle through the hooks that it registers. A class whose
/// Awake() leaves out this one's runs no script.
class ScriptedComponent : public Component {
public:
    void Fields(FieldList& fields) override;

    // Each takes the function that the script's table holds now under the hook's name.
    void AddLuaStart() { luaStart = Defined("Start"); }
    void AddLuaUpdate() { luaUpdate = Defined("Update"); }
    void AddLuaOnDestroy() { luaOnDestroy = Defined("OnDestroy"); }
    void AddLuaOnEnable() { luaOnEnable = Defined("OnEnable"); }
    void AddLuaOnDisable() { luaOnDisable = Defined("OnDisable"); }

    Shared<TextFile> luaScript;
    /// What the script knows by name: scene objects, and components under their objects' names.
    std::vector<Ref<Object>> objectlist;
    /// The script's environment.
    Shared<ScriptTable> luaTable;

protected:
    void Awake() override;
    void Start() override { Call(luaStart); }
    void Update() override { Call(luaUpdate); }
    void OnEnable() override { Call(luaOnEnable); }
    void OnDisable() override { Call(luaOnDisable); }
    void OnDestroy() override;

    /// A new interpreter, and a table that holds "self".
    void CreateEnvironment();
    /// Ends the interpreter, and with it the hooks, tweens and listeners of its script.
    void DisposeEnvironment();

private:
    Action Defined(const std::string& name) const;
    static void Call(const Action& hook);

    Action luaStart;
    Action luaUpdate;
    Action luaOnDestroy;
    Action luaOnEnable;
    Action luaOnDisable;
    std::shared_ptr<Script> luaEnv;
};

/// A script on any object of a template.
class LuaBehaviour final : public ScriptedComponent {};

}  // namespace arshow

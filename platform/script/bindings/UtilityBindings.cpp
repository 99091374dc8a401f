/*
 * Gives scripts the time, the log, built-in files and event listening. What could be done without
 * end in a loop has a brake: warnings cost instructions, and built-in files are read once and then
 * shared.
 */
#include "render/Material.h"
#include "scene/Catalog.h"
#include "scene/Template.h"
#include "scene/World.h"
#include "script/ScriptClass.h"
#include "script/bindings/Bindings.h"
#include "script/lua/Interpreter.h"

namespace arshow {
namespace {

/// In instructions.
constexpr double kCostOfWarning = 10'000;

/// Reads each file once, so that loading in a loop fills no memory.
template <class T>
auto BuiltInLoader() {
    // The cache lives in the lambda, so each kind of resource has its own and keeps what it loaded
    // as long as the binding exists. A load that fails is not remembered and is tried again on the
    // next call.
    return [loaded = std::map<std::string, Shared<T>>()](const std::string& file) mutable {
        if (const auto known = loaded.find(file); known != loaded.end()) return known->second;
        // Or one file would have any number of names.
        if (file.find("./") != std::string::npos || file.find("//") != std::string::npos) return Shared<T>();
        Shared<T> resource = LoadBuiltIn<T>(file);
        if (resource) loaded.emplace(file, resource);
        return resource;
    };
}

}  // namespace

void BindUtilities() {
    ScriptStatics("Time")
        .Property("delta", Time::Delta)
        .Property("now", Time::Now)
        .Property("frame", Time::Frame);

    ScriptStatics("Log")
        .Function("Warning",
                  [](const std::string& text) {
                      // Paid before logging, so when Spend() throws nothing is written.
                      Scripts::Get().Meter().Spend(kCostOfWarning);
                      LogWarning("{}", text);
                  })
        .Function("Error", [](const std::string& text) {
            // Needs a running script, whose chunk name goes in front of the text to show where the
            // error came from.
            lua::Interpreter& caller = *Scripts::Get().Meter().Running();
            caller.Report(caller.chunkName + ": " + text);
        });

    ScriptStatics("BuiltIn")
        .Function("Template", BuiltInLoader<Template>())
        .Function("Texture", BuiltInLoader<Texture>())
        .Function("Material", BuiltInLoader<Material>())
        .Function("Text", BuiltInLoader<TextFile>());
    ScriptClass<Resource>("Resource").Property("name", [](Resource& self) { return self.name; });
    ScriptClass<TextFile>("TextFile").Property("text", [](TextFile& self) { return self.text; });

    ScriptClass<ScriptEvent>("Event")
        .Method("Listen",
                [](ScriptEvent& self, Shared<ScriptFunction> listener) {
                    // Stops a null listener here, before the event could store it.
                    if (!listener) ThrowWrongKind(typeid(ScriptFunction));
                    self.listen(std::move(listener));
                })
        .Method("Forget", [](ScriptEvent& self) { self.forget(); });
}

}  // namespace arshow

// What a script pays to reach a component's field.
#include "device/Room.h"
#include "engine/Engine.h"
#include "render/Material.h"
#include "script/Script.h"
#include "script/ScriptClass.h"
#include "support/Goals.h"

namespace arshow::bench {
namespace {

constexpr int kReads = 2000;

/// A chunk that reads a member of `material` many times.
std::string Reading(std::string_view member) {
    return fmt::format("local sum = 0 for _ = 1, {} do sum = sum + material.{} end", kReads, member);
}

void Run() {
    const Room room(60);
    const Engine engine({.graphics = {.screen = {16, 16}}, .sound = SoundOutput::Loopback});
    // The same member, bound by itself rather than through the material's list of fields.
    ScriptClass<Material>("Material").Member("roughnessByItself", &Material::roughness);
    const Script script;
    const ScriptTable& table = *script.Environment();
    table.Set("material", Shared<Resource>(Make<Material>()));

    const std::string field = Reading("roughness");
    const std::string member = Reading("roughnessByItself");
    ReportRatio("A script's read of a material's field, against the member bound by itself",
                Compare([&] { table.Run(field, "field"); }, [&] { table.Run(member, "member"); }), 1.5);
}

}  // namespace
}  // namespace arshow::bench

int main() { arshow::bench::Run(); }

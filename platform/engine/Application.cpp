#include "engine/Application.h"

#include <filesystem>

#include "core/Files.h"
#include "core/Memory.h"
#include "render/Graphics.h"

namespace arshow {
namespace {

/// Without a "/" at its end.
std::string Absolute(const std::string& folder) {
    const auto path = (std::filesystem::path(CurrentFolder()) / PathOf(folder)).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

}  // namespace

Application::Application(ApplicationSettings given) : settings(std::move(given)) {
    settings.dataFolder = Absolute(settings.dataFolder);
    settings.cacheFolder =
        settings.cacheFolder.empty() ? settings.dataFolder : Absolute(settings.cacheFolder);
    if (settings.maps.empty()) settings.maps = JoinInside(settings.dataFolder, "maps");
    if (settings.maps.find("://") == std::string::npos) settings.maps = Absolute(settings.maps);
}

void Application::LetGoOfUnused() {
    Graphics::Get().ForgetUnusedPrograms();
    ReturnFreeMemory();
}

}  // namespace arshow

#include "engine/Application.h"

#include <filesystem>

#include "core/Error.h"
#include "core/Files.h"
#include "core/Memory.h"
#include "core/Text.h"
#include "render/Graphics.h"

namespace arshow {
namespace {

/// Without a "/" at its end.
std::string Absolute(const std::string& folder) {
    const auto path = (std::filesystem::path(CurrentFolder()) / PathOf(folder)).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

/// A map store is a folder, named by its path or a "file://" address, or a web server; any other scheme would
/// be taken for a folder's name.
void RequireMapStoreAddress(const std::string& maps) {
    const auto scheme = maps.find("://");
    if (scheme == std::string::npos) return;
    const std::string name = ToLower(maps.substr(0, scheme));
    if (name != "http" && name != "https" && name != "file") {
        throw Error("The map store {} has to be a folder, or an http, https or file address", Excerpt(maps));
    }
}

}  // namespace

Application::Application(ApplicationSettings given) : settings(std::move(given)) {
    settings.dataFolder = Absolute(settings.dataFolder);
    settings.cacheFolder =
        settings.cacheFolder.empty() ? settings.dataFolder : Absolute(settings.cacheFolder);
    RequireMapStoreAddress(settings.maps);
    if (settings.maps.empty()) settings.maps = JoinInside(settings.dataFolder, "maps");
    if (settings.maps.find("://") == std::string::npos) settings.maps = Absolute(settings.maps);
}

void Application::LetGoOfUnused() {
    Graphics::Get().ForgetUnusedPrograms();
    ReturnFreeMemory();
}

}  // namespace arshow

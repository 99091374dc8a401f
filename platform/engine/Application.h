#pragma once

#include <string>

#include "core/Service.h"
#include "scene/Event.h"

namespace arshow {

/// Whose conventions apply, above all for resource paths.
enum class Platform { Android, IPhone, Desktop };

struct ApplicationSettings {
    Platform platform = Platform::Android;
    /// The persistent data folder.
    std::string dataFolder = ".";
    /// Where an iPhone keeps its routes; the data folder when empty.
    std::string cacheFolder;
    /// The host application's identifier.
    std::string identifier;
    /// The map store: a folder, or an http, https or file address; "maps" in the data folder when empty.
    std::string maps;
};

/// What components know of the application around them, and what they ask of it.
class Application : public Service<Application> {
public:
    /// Makes the folders absolute and fills in the defaults. Throws for a map store of any other scheme.
    explicit Application(ApplicationSettings given);

    const ApplicationSettings& Settings() const { return settings; }

    /// For an application that has become idle: gives back the shader programs it no longer draws with, which
    /// are made again when needed, and the memory that the allocator keeps for later. Takes some
    /// milliseconds.
    void LetGoOfUnused();

    /// Wishes that the host reads and honours.
    bool runInBackground = false;
    bool keepScreenAwake = false;
    bool quitRequested = false;

    /// True on a pause, false on the resume.
    Event<bool> pauseChanged;
    /// Raised before the world is destroyed.
    Event<> quitting;

private:
    ApplicationSettings settings;
};

}  // namespace arshow

#pragma once

#include <filesystem>

#include "kit/Play.h"
#include "maps/Servers.h"

// What the tests of the map modes share. They play in the sample's gallery, whose map has this origin.
namespace arshow {

inline const Vector3 kMapOrigin{0, 1.5f, 0};
inline const Vector3 kPosterWall{0, 1.2f, 4};

using Changes = std::map<std::string, std::string>;

/// The changes to a sample command that make it log in.
inline Changes LoggedIn(const std::string& secret = Nginx::kSecret, Changes more = {}) {
    more[R"("apiKey": "", "apiSecret": "")"] =
        R"("apiKey": ")" + Nginx::kKey + R"(", "apiSecret": ")" + secret + '"';
    return more;
}

inline PlaySetup WithStore(const std::string& address) {
    PlaySetup setup;
    setup.player.engine.application.maps = address;
    return setup;
}

/// The names of the files in and below a folder.
inline std::vector<std::string> FilesBelow(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code absent;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, absent)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename());
    }
    return names;
}

/// Lets frames pass until the condition holds, for at most ten seconds of game time.
inline bool Eventually(Play& play, const std::function<bool()>& condition) {
    for (int frame = 0; frame < 300 && !condition(); ++frame) play.Wait();
    return condition();
}

/// Starts a command that shows things in the gallery, and stands at the map's origin until it is found.
inline void EnterGallery(Play& play, const std::string& command) {
    play.Walk(kMapOrigin, kMapOrigin + kForward, 0);
    play.Start(command);
    ASSERT_TRUE(Eventually(play, [&] { return !play.IsShown("MegaScan"); }));
    play.Wait();
}

}  // namespace arshow

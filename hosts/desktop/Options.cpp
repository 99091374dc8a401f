/*
 * Describes the command line and turns it into the settings for a run, or into an exit status.
 * Each option is bound to the field it fills, and the parsers for sizes, angles and platforms
 * refuse a bad value by throwing the library's own validation error. That way a value out of range
 * and an unknown option end in the same handler. An option that is not given leaves its field's
 * default alone.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>

#include "core/Files.h"
#include "core/Text.h"

namespace arshow {
namespace {

constexpr const char* kFooter =
    R"(Each message to the host is one line of JSON on standard output; the log goes to standard error.
Exit status: 0; 1 for a failed walkthrough; 2 for bad options. SIGINT, SIGTERM or SIGHUP stops the run at the
end of a frame, with its film finished, and it then ends by that signal; a second one ends it at once.

In the window the mouse is a finger, Ctrl adds a mirrored second finger, and
W, A, S, D with the right button held walk the room.)";

Size ParseSize(const std::string& text) {
    const auto parts = Split(text, 'x');
    const Size size =
        parts.size() == 2 ? Size(ParseInt(parts[0]).value_or(0), ParseInt(parts[1]).value_or(0)) : Size();
    // A part that is no number has become 0 and fails here as well: "720x" and "8x1280" are both
    // refused, the first for its missing height, the second for a width below 16.
    if (std::min(size.x, size.y) < 16 || std::max(size.x, size.y) > 8192) {
        throw CLI::ValidationError("--size", "has to be WIDTHxHEIGHT, each from 16 to 8192, as in 720x1280");
    }
    return size;
}

float ParseFieldOfView(const std::string& text) {
    const float degrees = ParseFloat(text).value_or(0);
    // Written as a negation so that NaN, which fails every comparison, is refused too. Text that
    // is no number counts as 0 and falls out of the range.
    if (!(degrees >= 1 && degrees <= 170))
        throw CLI::ValidationError("--fov", "has to be from 1 to 170 degrees");
    return degrees;
}

Platform ParsePlatform(const std::string& text) {
    if (text == "android") return Platform::Android;
    if (text == "iphone") return Platform::IPhone;
    if (text == "desktop") return Platform::Desktop;
    throw CLI::ValidationError("--platform", "has to be android, iphone or desktop");
}

/// A pipe or a device would keep the program waiting for what may never come.
const CLI::Validator kRegularFile(
    [](const std::string& path) { return FileExists(path) ? "" : "No regular file: " + path; }, "FILE");

}  // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options;
    EngineSettings& engine = options.player.engine;

    CLI::App app("Plays an augmented-reality show: runs the command and exits when its task has ended.",
                 "arshow");
    app.footer(kFooter);
    const auto add = [&](const char* name, const char* value, const char* help, auto& target, auto parse) {
        // Runs during the parse and writes through the reference, so the target has to outlive the
        // parse; the parser function is copied. Returning the option lets a caller chain a check
        // onto it.
        const auto store = [&target, parse](const std::string& text) { target = parse(text); };
        return app.add_option_function<std::string>(name, store, help)->option_text(value);
    };
    const std::identity asGiven;

    // Without dashes the name makes this a positional argument.
    add("COMMAND.json", " ", "The command, as a host would send it", options.commandFile, asGiven)
        ->check(kRegularFile);
    add("--data", "DIR",
        "The persistent data folder: resource/<lineID>/, Captures/, maps/ (the current folder)",
        engine.application.dataFolder, asGiven);
    add("--platform", "NAME", "Whose resource paths apply: android (default), iphone or desktop",
        engine.application.platform, ParsePlatform);
    add("--camera", "SOURCE", "A room file (.json), a video file or /dev/videoN (an empty room)",
        options.camera, asGiven);
    add("--fov", "DEGREES", "The camera's horizontal field of view (60)", options.fieldOfView,
        ParseFieldOfView);
    add("--size", "WxH", "The screen, in pixels (720x1280)", engine.graphics.screen, ParseSize);
    add("--maps", "ADDRESS",
        "The map store: a folder, or an http, https or file address (maps/ in the data folder)",
        engine.application.maps, asGiven);
    add("--walk", "FILE.lua", "Let a walkthrough act as host and user, and exit at its end", options.walkFile,
        asGiven)
        ->check(kRegularFile);
    app.add_flag("--headless", options.headless,
                 "No window; 1/30 s and one camera picture a frame, the same every run");
    add("--film", "FILE.mp4", "Write what the screen shows", options.filmFile, asGiven);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as an exception, but with status 0; the library's various
        // other codes are all folded into 2.
        return app.exit(error) == 0 ? 0 : kBadOptions;
    }
    return options;
}

}  // namespace arshow

/*
 * Reads the options, sets up an actor and lets either a walkthrough or a single command play to
 * its end. The ways a run can finish, by itself, by a quit, by a signal or by an error, are turned
 * into the exit status here.
 */
#include "core/Error.h"
#include "desktop/Signals.h"
#include "desktop/Walkthrough.h"

namespace arshow {
namespace {

void Play(Actor& actor, const Options& options) {
    if (!options.walkFile.empty()) return RunWalkthrough(actor, options.walkFile);
    // A window that was given nothing to do stays until it is closed.
    const bool staysOpen = !options.headless && options.commandFile.empty();
    do {
        // At least one frame runs before the player is asked whether it is busy.
        actor.Wait();
    } while (staysOpen || actor.desktop.player.IsBusy());
}

int Run(const Options& options) {
    int failure = kBadOptions;
    try {
        Actor actor(options);
        actor.desktop.mailbox.onMessage = PrintMessage;
        if (!options.commandFile.empty()) actor.Command(std::string(AsText(ReadFile(options.commandFile))));
        // Errors up to here, from opening the desktop or reading the command, count as bad
        // options; later ones as a failed walkthrough.
        failure = kWalkthroughFailed;
        Play(actor, options);
    } catch (const Quit& quit) {
        // By now the film is finished.
        if (quit.signal != 0) EndBy(quit.signal);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "arshow: {}\n", error.what());
        return failure;
    }
    return 0;
}

}  // namespace
}  // namespace arshow

int main(int argc, char** argv) {
    const auto parsed = arshow::ParseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    arshow::CatchStopSignals();
    return arshow::Run(std::get<arshow::Options>(parsed));
}

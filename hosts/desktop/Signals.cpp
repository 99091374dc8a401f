#include "desktop/Signals.h"

#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace arshow {
namespace {

volatile std::sig_atomic_t caught = 0;

void Catch(int signal) { caught = signal; }

}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = Catch;
    // The handler gives way to the default after one signal, so a second one ends a run that hangs.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    // A closed terminal, too, has to leave a finished film.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int StopSignal() { return caught; }

void EndBy(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    _exit(128 + signal);
}

}  // namespace arshow

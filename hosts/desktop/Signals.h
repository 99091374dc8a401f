#pragma once

namespace arshow {

/// From here on SIGINT, SIGTERM and SIGHUP ask the run to stop at the end of its frame, so that its film is finished;
/// a second one ends the process at once.
void CatchStopSignals();

/// The signal that asked the run to stop, or 0.
int StopSignal();

/// Ends the process as that signal would have, so that whoever started it sees why it ended.
[[noreturn]] void EndBy(int signal);

}  // namespace arshow

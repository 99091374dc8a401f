#pragma once

#include <string>

namespace arshow {

/// Runs a shell command and gives what it printed, without the spaces around it. Throws if it fails.
std::string OutputOf(const std::string& command);

}  // namespace arshow

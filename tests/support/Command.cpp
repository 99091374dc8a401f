/*
 * Runs a command through popen(), reads its output to the end and only then asks pclose() for the
 * status, where anything but zero throws.
 */
#include "support/Command.h"

#include <cstdio>

#include "core/Error.h"
#include "core/Text.h"

namespace arshow {

std::string OutputOf(const std::string& command) {
    std::FILE* program = popen(command.c_str(), "r");
    if (!program) throw Error("Cannot run {}", command);
    std::string output;
    for (int next = 0; (next = std::fgetc(program)) != EOF;) output += static_cast<char>(next);
    if (pclose(program) != 0) throw Error("Failed: {}", command);
    return std::string(Trim(output));
}

}  // namespace arshow

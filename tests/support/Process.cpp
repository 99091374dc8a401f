/*
 * Reads memory, threads and open files of the running process from /proc/self, so it needs Linux.
 */
#include "support/Process.h"

#include <filesystem>
#include <fstream>

#include "core/Error.h"

namespace arshow {
namespace {

double Status(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a key from matching a longer one; stod() skips the blanks and stops at
        // the unit.
        if (line.starts_with(key + ':')) return std::stod(line.substr(key.size() + 1));
    }
    throw Error("The kernel does not tell {}", key);
}

double Megabytes(double kibibytes) { return kibibytes * 1024 / 1e6; }

}  // namespace

double ResidentMegabytes() { return Megabytes(Status("VmRSS")); }

double PeakResidentMegabytes() { return Megabytes(Status("VmHWM")); }

void ForgetPeakResidentMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // The flush forces the write now, as a refusal by the kernel would otherwise go unnoticed in
    // the buffer.
    if (!clear.flush()) throw Error("The peak of resident memory cannot be reset here");
}

int ThreadCount() {
    int count = 0;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(thread.path() / "comm"), name);
        count += name.find("disk$") == std::string::npos;
    }
    return count;
}

// The iterator's own descriptor is counted too, so compare two counts instead of trusting one.
int OpenFileCount() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

}  // namespace arshow

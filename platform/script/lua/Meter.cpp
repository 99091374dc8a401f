/*
 * Counts what a script call uses up and records the first bound that it breaks. The interpreter's
 * hook calls Spend and then Watch, and its allocator calls Resize; these note a reason through
 * Break, which the hook then raises as a Lua error. The outermost Scope resets the counters for
 * work, time and stack depth, whereas the memory total and the list of things made carry over from
 * call to call.
 */
#include "script/lua/Meter.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "core/Error.h"

namespace arshow::lua {
namespace {

constexpr double kMaxInstructions = 10'000'000;
/// Garbage counts until it has been collected.
constexpr std::size_t kMaxMemory = 32 << 20;
constexpr std::size_t kMaxMemoryOfAll = 256 << 20;
// Growth is paid for even if it is freed again: at this rate one call can allocate about 160 MB in
// all before its 10 million instructions are gone.
constexpr double kBytesPerInstruction = 16;
constexpr std::size_t kMaxThings = 4096;
constexpr std::uintptr_t kMaxStack = 256 << 10;

// One instruction can compare megabytes, so processor time is bounded too. It is dear to read, and is looked
// at only in calls that last.
constexpr double kMaxSeconds = 2;
constexpr std::chrono::milliseconds kLookEvery{10};
/// A single slow step of the player's, such as its first stack trace, is not the script's fault.
constexpr double kMaxSecondsPerLook = 0.25;

std::uintptr_t StackPlace() { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); }

double ProcessorTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

}  // namespace

Meter::Scope::Scope(Meter& meter, Interpreter& interpreter)
    : meter(meter), outer(std::exchange(meter.running, &interpreter)) {
    if (outer) return;
    meter.broken = nullptr;
    meter.brokenAt.clear();
    meter.spent = meter.secondsUsed = meter.processorTimeAtLook = 0;
    meter.stackStart = StackPlace();
    meter.nextLook = std::chrono::steady_clock::now() + kLookEvery;
}

void Meter::Spend(double instructions) {
    spent += instructions;
    if (spent > kMaxInstructions) Break("the script ran too long");
}

void Meter::Watch() {
    // The stack grows towards lower addresses. Adding on the left keeps the unsigned values from
    // wrapping when this frame lies above the start.
    if (StackPlace() + kMaxStack < stackStart) Break("the script's calls are nested too deeply");

    const auto now = std::chrono::steady_clock::now();
    if (now < nextLook) return;
    nextLook = now + kLookEvery;
    const double before = std::exchange(processorTimeAtLook, ProcessorTime());
    // Zero means that there was no earlier look, so the first one only sets the baseline. With
    // each look capped at 0.25 s, it takes at least nine more to pass 2 s.
    if (before > 0) secondsUsed += std::min(processorTimeAtLook - before, kMaxSecondsPerLook);
    if (secondsUsed > kMaxSeconds) Break("the script ran too long");
}

bool Meter::Resize(std::size_t& used, std::size_t from, std::size_t to) {
    if (to > from) {
        const std::size_t more = to - from;
        // Growth beyond either limit is refused, so neither subtraction can wrap. A refusal leaves
        // both totals as they were.
        if (more > kMaxMemory - used || more > kMaxMemoryOfAll - memoryOfAll) {
            Break("the script uses too much memory");
            return false;
        }
        // This may break the instruction bound, yet the block is still granted; the hook ends the
        // call later.
        Spend(double(more) / kBytesPerInstruction);
    }
    used = used - from + to;
    memoryOfAll = memoryOfAll - from + to;
    return true;
}

void Meter::Break(const char* reason) {
    if (!broken) broken = reason;
}

void Meter::ExpectRoom(std::size_t things) {
    if (made.size() + things <= kMaxThings) return;
    // The sweep visits every entry, so it is charged to the script first. Entries of things that
    // are gone stay in the list until room runs short.
    Spend(double(made.size()));
    std::erase_if(made, [](const auto& exists) { return !exists(); });
    if (made.size() + things > kMaxThings)
        throw Error("scripts have made too many objects, tweens and callbacks");
}

}  // namespace arshow::lua

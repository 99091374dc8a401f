#pragma once

#include <functional>
#include <string_view>

// Every benchmark program prints one line for each of its figures, beside the baseline measured in the same
// run and the goal. bench/run puts the lines of all programs into one table.
namespace arshow::bench {

enum class Clock { Wall, Processor };

struct Timings {
    double subject = 0;  ///< Seconds for one call.
    double baseline = 0;
};

/// Times two pieces of work in alternating rounds, so that both meet the same machine, and gives the medians.
/// The processor clock counts all the threads of the process. `tidy` follows each piece, and is not timed.
Timings Compare(
    const std::function<void()>& subject, const std::function<void()>& baseline, int rounds = 15,
    Clock clock = Clock::Wall, const std::function<void()>& tidy = [] {});

/// Reports a time as a ratio to its baseline.
void ReportRatio(std::string_view what, Timings timings, double atMost);
void ReportAtMost(std::string_view what, double value, double goal, std::string_view unit);
void ReportAtLeast(std::string_view what, double value, double goal, std::string_view unit);

}  // namespace arshow::bench

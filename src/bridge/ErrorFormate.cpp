/*
 * Formats a moment as local time with its UTC offset, for the error record.
 */
#include "bridge/ErrorFormate.h"

#include <fmt/core.h>

#include <ctime>

namespace arshow {

std::string FormatLocalTime(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    const auto whole = floor<seconds>(moment);
    const std::time_t since1970 = system_clock::to_time_t(whole);
    std::tm local{};
    localtime_r(&since1970, &local);

    std::string fraction = fmt::format(".{:07}", nanoseconds(moment - whole).count() / 100);
    // A quarter second gives ".2500000", cut to ".25". For a whole second nothing matches, npos +
    // 1 wraps to 0 and the point goes too.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    // In minutes: 28800 seconds give 480, printed as 08:00.
    const long offset = std::abs(local.tm_gmtoff) / 60;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, fraction,
                       local.tm_gmtoff < 0 ? '-' : '+', offset / 60, offset % 60);
}

}  // namespace arshow

#pragma once

#include <chrono>

#include "core/Record.h"

namespace arshow {

/// A logged error, as the host gets it.
struct ErrorFormate {
    std::string time;
    std::string condition;
    std::string stackTrace;

    void Fields(RecordFields& fields) {
        fields.Add("time", time).Add("condition", condition).Add("stackTrace", stackTrace);
    }
};

/// Local time in ISO 8601, with as many of seven decimals as it needs: 2024-05-06T14:03:07.25+08:00.
std::string FormatLocalTime(std::chrono::system_clock::time_point moment);

}  // namespace arshow

/*
 * Checks that setting a whole number field from a double keeps both ends of its range exact and
 * throws beyond them.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "scene/FieldList.h"

namespace arshow {
namespace {

struct Counts {
    std::uint64_t bytes = 0;
    int offset = 0;

    void Fields(FieldList& fields) { fields.Add("bytes", bytes).Add("offset", offset); }
};

TEST(Fields, AWholeNumberTakesWhatItHoldsAndRefusesWhatWouldOverflowIt) {
    Counts counts;
    const FieldList fields = FieldList::Of(counts);
    const std::pair<const char*, double> taken[] = {
        {"bytes", 0x1p63}, {"offset", -2147483648.0}, {"offset", 2147483647.0}};
    for (const auto& [name, number] : taken) {
        fields.Find(name)->Set(number);
        EXPECT_EQ(std::get<double>(fields.Find(name)->Get()), number) << name;
    }
    // The largest 64-bit value rounds up to 0x1p64 as a double, so a plain comparison with it
    // would let 0x1p64 in. NAN fails every comparison and needs a check that does not rely on one
    // being true.
    const std::pair<const char*, double> refused[] = {{"bytes", 0x1p64},
                                                      {"bytes", -1},
                                                      {"offset", 2147483648.0},
                                                      {"offset", -2147483649.0},
                                                      {"offset", NAN}};
    for (const auto& [name, number] : refused) {
        EXPECT_THROW(fields.Find(name)->Set(number), Error) << name << " " << number;
    }
}

}  // namespace
}  // namespace arshow

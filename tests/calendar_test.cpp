// Calendar arithmetic and the headless calendar's text: known dates, leap years, month ends.
#include <gtest/gtest.h>

#include "platform/Calendar.h"

namespace jl {
namespace {

// Seconds from 0001-01-01 worked out apart from the calendar code, across leap days (2000 is
// a leap year, 1900 is not) and the turns of months and years.
TEST(Calendar, KnownDatesCountTheirSecondsAndReadBack) {
    struct Known {
        DateTime date;
        long long seconds;
    };
    const Known known[] = {
        {{1, 1, 1, 0, 0, 0}, 0},
        {{1970, 1, 1, 0, 0, 0}, 62135596800},
        {{1900, 2, 28, 12, 0, 0}, 59931662400},
        {{1900, 3, 1, 12, 0, 0}, 59931748800},
        {{2000, 2, 29, 23, 59, 59}, 63087465599},
        {{2000, 3, 1, 0, 0, 0}, 63087465600},
        {{2024, 2, 29, 6, 30, 15}, 63844785015},
        {{2024, 12, 31, 23, 59, 59}, 63871286399},
        {{2025, 1, 1, 0, 0, 0}, 63871286400},
        {{9999, 12, 31, 23, 59, 59}, 315537897599},
    };
    HeadlessCalendar calendar;
    for (const Known& k : known) {
        const std::string text = calendar.format(k.date);
        SCOPED_TRACE(text);
        EXPECT_TRUE(isValid(k.date));
        EXPECT_EQ(secondsSinceEpoch(k.date), k.seconds);
        EXPECT_EQ(calendar.parse(text), k.date);
    }
    EXPECT_EQ(hoursBetween({2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}), 48.0);
    EXPECT_EQ(hoursBetween({2023, 2, 28, 12, 0, 0}, {2023, 3, 1, 12, 0, 0}), 24.0);
    EXPECT_EQ(hoursBetween({2026, 1, 1, 12, 0, 0}, {2025, 12, 31, 18, 0, 0}), -18.0);
}

// Every month's last day is valid, the day after it is not, and the first of the next month
// comes a day later.
TEST(Calendar, MonthsEndOnTheirLastDay) {
    for (int year : {1900, 2000, 2023, 2024}) {
        const bool leap = year == 2000 || year == 2024;
        const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
            const DateTime last{year, month, lengths[month - 1], 0, 0, 0};
            const DateTime next = month == 12 ? DateTime{year + 1, 1, 1, 0, 0, 0}
                                              : DateTime{year, month + 1, 1, 0, 0, 0};
            EXPECT_TRUE(isValid(last));
            EXPECT_FALSE(isValid({year, month, lengths[month - 1] + 1, 0, 0, 0}));
            EXPECT_EQ(secondsSinceEpoch(next) - secondsSinceEpoch(last), 86400);
        }
    }
}

TEST(Calendar, TextsOfNoRealMomentAreRefused) {
    HeadlessCalendar calendar;
    for (const char* text :
         {"02/29/1900 00:00:00", "02/29/2023 00:00:00", "04/31/2026 10:00:00",
          "13/01/2026 10:00:00", "00/10/2026 10:00:00", "01/00/2026 10:00:00",
          "01/01/0000 10:00:00", "01/01/2026 24:00:00", "01/01/2026 10:60:00",
          "01/01/2026 10:00:60", "01/01/2026 10:00:00x", "01/01/2026", "01/01/2026 10:00:-1"}) {
        EXPECT_EQ(calendar.parse(text), std::nullopt) << text;
    }
    EXPECT_FALSE(isValid({10000, 1, 1, 0, 0, 0}));
    EXPECT_FALSE(isValid({2026, 1, 287, 0, 0, 0}));  // a day that wraps in a byte
    EXPECT_FALSE(isValid({2026, 257, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace jl

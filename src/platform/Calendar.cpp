// Date arithmetic and the invariant-culture text of the headless calendar.
#include "platform/Calendar.h"

#include <chrono>
#include <cstdio>

namespace jl {

namespace {

namespace chrono = std::chrono;

// The day of a date counted the way the calendar type does: months past December run on into
// the next years and days past a month's end into the next months, as plain counts would.
chrono::sys_days dayOf(const DateTime& t) {
    const chrono::year_month month =
        chrono::year{t.year} / chrono::January + chrono::months{t.month - 1};
    return chrono::sys_days{month / chrono::day{1}} + chrono::days{t.day - 1};
}

}  // namespace

bool isValid(const DateTime& t) {
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31)
        return false;
    // The month's own length, with 29 February only in leap years.
    const chrono::year_month_day date{chrono::year{t.year}, chrono::month(t.month),
                                      chrono::day(t.day)};
    return date.ok() && t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 &&
           t.second >= 0 && t.second < 60;
}

long long secondsSinceEpoch(const DateTime& t) {
    constexpr chrono::sys_days kFirstDay{chrono::year{1} / chrono::January / 1};
    const chrono::seconds since = dayOf(t) - kFirstDay + chrono::hours{t.hour} +
                                  chrono::minutes{t.minute} + chrono::seconds{t.second};
    return since.count();
}

double hoursBetween(const DateTime& from, const DateTime& to) {
    return static_cast<double>(secondsSinceEpoch(to) - secondsSinceEpoch(from)) / 3600.0;
}

std::string HeadlessCalendar::format(const DateTime& t) const {
    char text[40];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year,
                  t.hour, t.minute, t.second);
    return text;
}

std::optional<DateTime> HeadlessCalendar::parse(const std::string& text) const {
    DateTime t;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &t.month, &t.day, &t.year, &t.hour,
                    &t.minute, &t.second, &tail) != 6) {
        return std::nullopt;
    }
    if (!isValid(t)) return std::nullopt;
    return t;
}

}  // namespace jl

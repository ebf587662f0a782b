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

// The civil date of a day count of daysFromCivil.
void civilFromDays(long long days, int& year, int& month, int& day) {
    long long z = days + 306;  // back to the count from 0000-03-01
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

}  // namespace

DateTime addSeconds(const DateTime& t, long long seconds) {
    long long total = secondsSinceEpoch(t) + seconds;
    long long days = total >= 0 ? total / 86400 : -((-total + 86399) / 86400);
    long long rest = total - days * 86400;
    DateTime moved;
    civilFromDays(days, moved.year, moved.month, moved.day);
    moved.hour = static_cast<int>(rest / 3600);
    moved.minute = static_cast<int>(rest % 3600 / 60);
    moved.second = static_cast<int>(rest % 60);
    return moved;
}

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

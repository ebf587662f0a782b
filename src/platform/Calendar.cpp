// Date arithmetic and the invariant-culture text of the headless calendar.
#include "platform/Calendar.h"

#include <cstdio>

namespace jl {

namespace {

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

// Days from 0001-01-01 to the given civil date.
long long daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe -
           306;  // 0001-01-01 is day 0 in this count, less the Gregorian offset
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
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= daysInMonth(t.year, t.month) && t.hour >= 0 && t.hour < 24 && t.minute >= 0 &&
           t.minute < 60 && t.second >= 0 && t.second < 60;
}

long long secondsSinceEpoch(const DateTime& t) {
    return daysFromCivil(t.year, t.month, t.day) * 86400LL + t.hour * 3600LL + t.minute * 60LL +
           t.second;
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

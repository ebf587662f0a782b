// Local date and time, their text in the device's culture and the matching parser.
#pragma once

#include <optional>
#include <string>

namespace jl {

struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// Seconds from 0001-01-01 00:00:00 (proleptic Gregorian), for differences.
long long secondsSinceEpoch(const DateTime& t);
double hoursBetween(const DateTime& from, const DateTime& to);
bool isValid(const DateTime& t);
// The time that many seconds later (earlier when negative).
DateTime addSeconds(const DateTime& t, long long seconds);

class Calendar {
  public:
    virtual ~Calendar() = default;
    virtual DateTime now() const = 0;
    // The general date-and-time text of the culture: short date and long time.
    virtual std::string format(const DateTime& t) const = 0;
    // Reads text written by format back; none when it is not such a text.
    virtual std::optional<DateTime> parse(const std::string& text) const = 0;
};

// A calendar whose clock a test sets; it writes "MM/dd/yyyy HH:mm:ss", the invariant culture.
class HeadlessCalendar : public Calendar {
  public:
    DateTime clock{2026, 1, 1, 12, 0, 0};
    DateTime now() const override { return clock; }
    std::string format(const DateTime& t) const override;
    std::optional<DateTime> parse(const std::string& text) const override;
};

}  // namespace jl

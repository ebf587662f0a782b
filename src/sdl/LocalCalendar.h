// The desktop's calendar: local time; dates written and read in the invariant culture.
#pragma once

#include "platform/Calendar.h"

namespace jl::sdl {

class LocalCalendar : public Calendar {
  public:
    DateTime now() const override;
    std::string format(const DateTime& t) const override { return text_.format(t); }
    std::optional<DateTime> parse(const std::string& text) const override {
        return text_.parse(text);
    }

  private:
    HeadlessCalendar text_;  // its text form only; its clock is not used
};

}  // namespace jl::sdl

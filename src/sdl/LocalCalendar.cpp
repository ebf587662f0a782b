// Local time from the C library.
#include "sdl/LocalCalendar.h"

#include <ctime>

namespace jl::sdl {

DateTime LocalCalendar::now() const {
    std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
}

}  // namespace jl::sdl

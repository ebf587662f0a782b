// The standard-error log.
#include "platform/Log.h"

#include <cstdio>

namespace jl {

void StderrLog::write(std::string_view line) {
    std::fprintf(stderr, "jackline: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace jl

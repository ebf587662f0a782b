// The random source: uniform integers over a half-open range [low, high).
#pragma once

#include <cstdint>

namespace jl {

class Random {
  public:
    virtual ~Random() = default;
    // A uniform integer with low <= result < high; low when the range is empty.
    virtual int range(int low, int high) = 0;
};

}  // namespace jl

// A set of board cells as one 128-bit word: bit i is catalogue cell i. Whole lines of the board
// are tested with a few shifts and masks instead of a walk per cell.
#pragma once

#include <bit>
#include <cstdint>

#include "rules/Geometry.h"

namespace jl::rules {

class CellSet {
  public:
    __extension__ using Word = unsigned __int128;

    constexpr CellSet() = default;
    static constexpr CellSet of(Word bits) {
        CellSet s;
        s.bits_ = bits & kAll;
        return s;
    }
    static constexpr CellSet single(int cell) { return of(Word{1} << cell); }

    constexpr bool test(int cell) const { return ((bits_ >> cell) & 1) != 0; }
    constexpr void set(int cell) { bits_ |= Word{1} << cell; }
    constexpr void reset(int cell) { bits_ &= ~(Word{1} << cell); }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr int count() const {
        return std::popcount(static_cast<std::uint64_t>(bits_)) +
               std::popcount(static_cast<std::uint64_t>(bits_ >> 64));
    }
    // The lowest cell in the set; the set must not be empty.
    constexpr int lowest() const {
        const auto low = static_cast<std::uint64_t>(bits_);
        return low != 0 ? std::countr_zero(low)
                        : 64 + std::countr_zero(static_cast<std::uint64_t>(bits_ >> 64));
    }
    constexpr void dropLowest() { bits_ &= bits_ - 1; }

    // The set moved so that bit c holds what bit c + offset held: cells that fall off either
    // end are gone, nothing wraps.
    constexpr CellSet shiftedBy(int offset) const {
        return offset >= 0 ? of(bits_ >> offset) : of(bits_ << -offset);
    }

    constexpr CellSet operator&(CellSet o) const { return of(bits_ & o.bits_); }
    constexpr CellSet operator|(CellSet o) const { return of(bits_ | o.bits_); }
    constexpr CellSet operator~() const { return of(~bits_); }
    constexpr CellSet& operator&=(CellSet o) { return *this = *this & o; }
    constexpr CellSet& operator|=(CellSet o) { return *this = *this | o; }
    friend constexpr bool operator==(CellSet, CellSet) = default;

  private:
    static constexpr Word kAll = (Word{1} << kBoardCells) - 1;
    Word bits_ = 0;
};

inline constexpr CellSet kCornerCells =
    CellSet::single(0) | CellSet::single(9) | CellSet::single(90) | CellSet::single(99);

}  // namespace jl::rules

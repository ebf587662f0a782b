// Random sources for the headless host: a seeded engine and a scripted sequence in front of it.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/Random.h"

namespace jl {

// PCG32 with an unbiased bounded draw: the same seed gives the same numbers on every
// compiler and library, which a replay depends on.
class SeededRandom : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed = 1);
    void reseed(std::uint64_t seed);
    // The generator's own two inputs: the starting state and the stream. A game seed maps to
    // reseed(0x853c49e6748fea9b ^ seed, seed).
    void reseed(std::uint64_t initialState, std::uint64_t stream);
    int range(int low, int high) override;
    std::uint32_t next32();

  private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

// Returns queued values first, in order, then goes on with its seeded engine. A queued value
// outside the asked range is folded into it, so a script can never push the logic past the
// end of a table.
class ScriptedRandom : public Random {
  public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : seeded_(seed) {}
    void reseed(std::uint64_t seed) { seeded_.reseed(seed); }
    void queue(const std::vector<int>& values) {
        queued_.insert(queued_.end(), values.begin(), values.end());
    }
    void queue(int value) { queued_.push_back(value); }
    std::size_t queued() const { return queued_.size(); }
    int range(int low, int high) override;
    std::uint64_t draws() const { return draws_; }

  private:
    SeededRandom seeded_;
    std::deque<int> queued_;
    std::uint64_t draws_ = 0;
};

}  // namespace jl

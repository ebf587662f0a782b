// The seeded and the scripted random sources.
#include "platform/SeededRandom.h"

namespace jl {

// Draws integers from a 64-bit state that next32 steps and range scales to a half-open interval.
// The scripted source hands out its queued values first and turns to its own seeded engine once
// the queue is empty. Both return low when the interval is empty.
SeededRandom::SeededRandom(std::uint64_t seed) {
    reseed(seed);
}

void SeededRandom::reseed(std::uint64_t seed) {
    reseed(0x853c49e6748fea9bULL ^ seed, seed);
}

void SeededRandom::reseed(std::uint64_t initialState, std::uint64_t stream) {
    state_ = 0;
    // The forced low bit keeps the increment odd, which the generator needs to pass through all
    // 2^64 states.
    increment_ = (stream << 1u) | 1u;
    next32();
    state_ += initialState;
    next32();
}

std::uint32_t SeededRandom::next32() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a left shift of 32, undefined when rot is 0, into a shift of 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int SeededRandom::range(int low, int high) {
    if (high <= low) return low;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) - low);
    // Lemire's multiply-and-reject: no modulo bias.
    std::uint64_t product = static_cast<std::uint64_t>(next32()) * span;
    auto leftover = static_cast<std::uint32_t>(product);
    if (leftover < span) {
        // This is 2^32 mod span: for a span of 6 it is 4, so leftovers 0 to 3 are redrawn.
        std::uint32_t threshold = (0u - span) % span;
        while (leftover < threshold) {
            product = static_cast<std::uint64_t>(next32()) * span;
            leftover = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(low) +
                            static_cast<std::int64_t>(product >> 32));
}

int ScriptedRandom::range(int low, int high) {
    ++draws_;
    if (queued_.empty()) return seeded_.range(low, high);
    int value = queued_.front();
    queued_.pop_front();
    if (high <= low) return low;
    if (value >= low && value < high) return value;
    std::int64_t span = static_cast<std::int64_t>(high) - low;
    std::int64_t folded = (static_cast<std::int64_t>(value) - low) % span;
    // The remainder keeps the sign of its left side: -1 asked for in 0..5 gives -1, then 4.
    if (folded < 0) folded += span;
    return static_cast<int>(low + folded);
}

}  // namespace jl

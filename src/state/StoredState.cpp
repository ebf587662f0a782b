// Readers and writers of the stored player state.
#include "state/StoredState.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "state/StoredKeys.h"

namespace jl {

namespace {

// Fixed comparisons keep the answer independent of the locale, and a negative char needs no cast
// as it would for std::isspace.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

int parseDecimal(std::string_view text, int defaultValue) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but not a plus; a plus is as good a sign as any.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // from_chars stops at the first character it can't use, so "12x" parses 12 but leaves end
    // before the x and gives the default. "+-5" keeps its plus and fails too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return defaultValue;
    return value;
}

int readDecimalText(const SettingsStore& store, std::string_view key, int defaultValue) {
    return parseDecimal(store.getString(key, ""), defaultValue);
}

void addToInt(SettingsStore& store, std::string_view key, int delta) {
    // Summed in 64 bits because int overflow is undefined: 2147483647 + 1 is held exactly, then
    // stored as 2147483647.
    std::int64_t sum = std::int64_t{store.getInt(key, 0)} + delta;
    constexpr std::int64_t kLow = std::numeric_limits<int>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<int>::max();
    store.setInt(key, static_cast<int>(sum < kLow ? kLow : (sum > kHigh ? kHigh : sum)));
}

bool isSoundOn(const SettingsStore& store) {
    return soundTextOn(store.getString(keys::kSound, "on"));
}

bool isRandomModeOn(const SettingsStore& store, bool absent) {
    // The answer for a missing key goes in as its own stored text, so one comparison serves both
    // cases; a stored text other than "Y" is off whatever `absent` says.
    return store.getString(keys::kRandom, randomModeText(absent)) == randomModeText(true);
}

bool isExpertOpponentChosen(const SettingsStore& store) {
    return store.getString(keys::kOpponent, "classic") == "expert";
}

}  // namespace jl

// Start-of-screen reads that notice unusable stored values.
#include "state/StoredReads.h"

#include <climits>

#include "platform/Log.h"

namespace jl {

namespace {
// No stored text is ever this; a read that gives it back found no text under the key.
constexpr std::string_view kNoText = "\x01no text\x01";
}  // namespace

int StoredReads::integer(std::string_view key, int defaultValue, int low, int high, int fallback) {
    // An integer key holding text reads as absent in the store; the sentinel reads tell the two
    // apart without any operation the store does not offer.
    const bool noInteger = store_.getInt(key, INT_MIN) == INT_MIN && store_.getInt(key, 0) == 0;
    if (noInteger && store_.getString(key, kNoText) != kNoText) {
        note(key, "holds text, not a number; read as " + std::to_string(defaultValue));
        return defaultValue;
    }
    const int value = store_.getInt(key, defaultValue);
    if (value < low || value > high) {
        note(key, std::to_string(value) + " is outside " + std::to_string(low) + " to " +
                      std::to_string(high) + "; read as " + std::to_string(fallback));
        return fallback;
    }
    return value;
}

std::string StoredReads::text(std::string_view key, std::string_view defaultValue) {
    const bool noText = store_.getString(key, kNoText) == kNoText;
    if (noText && (store_.getInt(key, INT_MIN) != INT_MIN || store_.getInt(key, 0) != 0)) {
        note(key, "holds a number, not text; read as \"" + std::string(defaultValue) + "\"");
        return std::string(defaultValue);
    }
    return noText ? std::string(defaultValue) : store_.getString(key, defaultValue);
}

void StoredReads::note(std::string_view key, std::string_view what) {
    // A damaged value may hold line breaks and other control characters: the line stays one.
    std::string line = "\"" + std::string(key) + "\" " + std::string(what);
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    problems_.push_back(std::move(line));
}

void StoredReads::report(Log& log, std::string_view screen) const {
    if (problems_.empty()) return;
    std::string line = std::string(screen) + ": stored values it could not use: ";
    for (std::size_t i = 0; i < problems_.size(); ++i) line += (i ? "; " : "") + problems_[i];
    log.write(line);
}

}  // namespace jl

// Start-of-screen reads that notice stored values a screen cannot use (a hand-edited or damaged
// settings file): the screen goes on with a sensible value, writes nothing back, and the
// problems of one screen start become one log line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/SettingsStore.h"

namespace jl {

class Log;

class StoredReads {
  public:
    explicit StoredReads(const SettingsStore& store) : store_(store) {}

    // The integer, or the default when it is absent; a text under the key is noted and the
    // default used. A value outside [low, high] is noted and `fallback` used instead.
    int integer(std::string_view key, int defaultValue, int low, int high, int fallback);
    // The text, or the default; an integer under the key is noted and the default used.
    std::string text(std::string_view key, std::string_view defaultValue);

    // Notes a value that could not be used as it stands, with what was used instead.
    void note(std::string_view key, std::string_view what);
    bool clean() const { return problems_.empty(); }
    // One line naming the screen and everything noted; nothing when all was well.
    void report(Log& log, std::string_view screen) const;

  private:
    const SettingsStore& store_;
    std::vector<std::string> problems_;
};

}  // namespace jl

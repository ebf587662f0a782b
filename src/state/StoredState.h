// Small readers and writers of the stored player state that several screens share.
#pragma once

#include <string_view>

#include "platform/SettingsStore.h"

namespace jl {

// A text key that holds a decimal number (player count, avatar numbers). Blanks around the
// number and a leading sign are accepted; anything else (absent, empty, letters, trailing
// junk, outside the 32-bit range) gives the default, so a damaged value never stops a screen.
int readDecimalText(const SettingsStore& store, std::string_view key, int defaultValue);

// Parses text as above; the default when it is not a decimal number.
int parseDecimal(std::string_view text, int defaultValue);

// Adds delta to an integer key (absent reads as 0) and writes it back at once. The sum stops
// at the ends of the 32-bit range rather than wrapping.
void addToInt(SettingsStore& store, std::string_view key, int delta);

// Sound plays only while "Seq Sound" reads "on"; every other value is silence.
bool isSoundOn(const SettingsStore& store);
// The same reading of a "Seq Sound" text a screen has already read.
constexpr bool soundTextOn(std::string_view text) {
    return text == "on";
}
constexpr std::string_view soundText(bool on) {
    return on ? "on" : "off";
}

// "Seq Random" reads "Y" while the match to open is a coin match against a presented
// opponent, and "N" otherwise; `absent` is the answer while the key is missing.
bool isRandomModeOn(const SettingsStore& store, bool absent);
constexpr std::string_view randomModeText(bool randomMode) {
    return randomMode ? "Y" : "N";
}

// Whether the player chose the expert as the standard match's computer ("Jackline Opponent"
// reads "expert"; absent or anything else is the classic computer).
bool isExpertOpponentChosen(const SettingsStore& store);

}  // namespace jl

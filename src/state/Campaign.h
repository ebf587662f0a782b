// The level campaign's size and the one way every screen reads the stored level.
#pragma once

namespace jl {

class StoredReads;

// The twelve levels; 13 is stored once the last of them is complete, and plays as the
// "COMING SOON" level.
inline constexpr int kCampaignLevels = 12;
inline constexpr int kCampaignFinished = kCampaignLevels + 1;

// Whether a stored level is one the game writes: a level to play, or the finished campaign.
constexpr bool isStoredLevel(int level) {
    return level >= 1 && level <= kCampaignFinished;
}

// "Seq Level" by that rule. Anything else (absent, text, out of range) reads as level 1, the
// campaign's start, on every screen alike: the level selection opens level 1 and the level
// match plays level 1. The stored value itself is left as it is.
int storedLevel(StoredReads& reads);

}  // namespace jl

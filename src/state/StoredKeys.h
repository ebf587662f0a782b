// Every key of the stored player state, spelled once; nothing else in the game spells a key.
#pragma once

#include <string>
#include <string_view>

namespace jl::keys {

// Keys match exactly, case included: "Seq iosRating" starts lower-case, the offline statistics
// end in "of" (not "off").

// Profile and settings.
inline constexpr std::string_view kPlayerName = "Seq Playername";
inline constexpr std::string_view kAvatar = "Seq Avatar";  // decimal number held as text
inline constexpr std::string_view kSound = "Seq Sound";    // "on" / "off"
// "normal" / "fast" / "instant"; written only once the player picks one.
inline constexpr std::string_view kGameSpeed = "Jackline GameSpeed";

// Match setup.
inline constexpr std::string_view kSingleOpponent = "Seq Singleopponent";  // "2" or "3" as text
inline constexpr std::string_view kSingleDifficulty = "Seq Singledifficulty";
inline constexpr std::string_view kRandom = "Seq Random";  // "Y" / "N"
// "expert" plays the standard match against the expert; "classic" (or nothing stored) against
// the classic computer. Written only when the choice changes.
inline constexpr std::string_view kOpponent = "Jackline Opponent";
inline constexpr std::string_view kOppoName = "Seq OppoName";
inline constexpr std::string_view kOppoAvatar = "Seq OppoAvatar";  // decimal number held as text

// Currency and progress.
inline constexpr std::string_view kPlayerCoins = "Seq Playercoins";
inline constexpr std::string_view kLevel = "Seq Level";
inline constexpr std::string_view kDemo = "Seq Demo";  // "Yes" / "No"

// Statistics: "on" counts random-mode matches, "of" every other counted match.
inline constexpr std::string_view kPlayerWonOn = "Seq Playerwonon";
inline constexpr std::string_view kPlayerLostOn = "Seq Playerloston";
inline constexpr std::string_view kPlayerDrawOn = "Seq Playerdrawon";
inline constexpr std::string_view kPlayerSeqOn = "Seq Playerseqon";
inline constexpr std::string_view kPlayerWonOf = "Seq Playerwonof";
inline constexpr std::string_view kPlayerLostOf = "Seq Playerlostof";
inline constexpr std::string_view kPlayerDrawOf = "Seq Playerdrawof";
inline constexpr std::string_view kPlayerSeqOf = "Seq Playerseqof";

// Daily rewards.
inline constexpr std::string_view kRewardsDay = "Seq RewardsDay";
inline constexpr std::string_view kRewardsDate1 = "Seq RewardsDate1";

// Main menu prompts.
inline constexpr std::string_view kIosRating = "Seq iosRating";
inline constexpr std::string_view kLevelPopup = "Seq LevelPopup";
inline constexpr std::string_view kStorePopup = "Seq StorePopup";

// Chip store. The two prefixes take a design number with no blank: "Seq Chip4", "Seq ChipsAds4".
inline constexpr std::string_view kChipPrefix = "Seq Chip";
inline constexpr std::string_view kChipsAdsPrefix = "Seq ChipsAds";
inline constexpr std::string_view kSelectedChip = "Seq Selectedchip";
// The id of the last saved match that is settled: its result written at its end, or its loss
// paid at the next start after the game was closed in the middle of a coin match. A save that
// bears it is removed without paying again. (The key is older than its wider use.) Written only
// by matches that keep a save.
inline constexpr std::string_view kSettledMatch = "Seq Forfeitpaid";

// A key of a prefixed family: the prefix followed by the design number in decimal.
inline std::string withNumber(std::string_view prefix, int number) {
    std::string key(prefix);
    key += std::to_string(number);
    return key;
}

}  // namespace jl::keys

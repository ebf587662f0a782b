// The chip designs of the store and the match, and the opponent designs of random mode: one table
// each.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace jl {

struct ChipDesign {
    int number;                      // the design's identity: stored keys and control names
    std::string_view design;         // the picture's name under "Coins/"
    std::string_view storeImage;     // the store's selection animation
    std::string_view showcaseImage;  // "" for design 1, which has no showcase
    int requiredLevel;               // lowest "Seq Level" that may buy it; 0: always owned
    std::string_view levelText;      // the showcase's level text, "" for design 1
    int price;                       // coins; 0: never sold
    std::string_view humanChip;      // match picture of the human's chips; "" keeps the layout's
    std::string_view opponentChip;   // match picture of the first opponent; "" keeps the layout's
};

inline constexpr int kChipDesignCount = 9;
inline constexpr int kAdsToUnlockChip = 5;

inline constexpr std::array<ChipDesign, kChipDesignCount> kChipDesigns{{
    {1, "greenCoin", "Coins/greenCoin_seq", "", 0, "", 0, "", ""},
    {2, "blueCoin", "Coins/blueCoin_seq", "Coins/blueCoin_seq", 3, "LEVEL 03", 1000,
     "Coins/blueCoin", "Coins/greenCoin"},
    {3, "yellowCoin", "Coins/yellowCoin_seq", "Coins/yellowCoin_seq", 5, "LEVEL 05", 2000,
     "Coins/yellowCoin", "Coins/blueCoin"},
    {4, "redCoin", "Coins/redCoin_seq", "Coins/redCoin_seq", 7, "LEVEL 07", 4000, "Coins/redCoin",
     "Coins/blueCoin"},
    {5, "pinkCoin", "Coins/pinkCoin_seq", "Coins/pinkCoin_seq", 8, "LEVEL 08", 8000,
     "Coins/pinkCoin", "Coins/blueCoin"},
    {6, "turquoiseCoin", "Coins/turquoiseCoin_seq", "Coins/turquoiseCoin_seq", 9, "LEVEL 09", 12000,
     "Coins/turquoiseCoin", "Coins/greenCoin"},
    {7, "lightPurpleCoin", "Coins/lightPurpleCoin_seq", "Coins/lightPurpleCoin_seq", 10, "LEVEL 10",
     16000, "Coins/lightPurpleCoin", "Coins/greenCoin"},
    {8, "diamondGold", "Coins/diamondGold_seq", "Coins/diamondGold", 11, "LEVEL 11", 20000,
     "Coins/diamondGold", "Coins/blueCoin"},
    {9, "diamondBlueCoin", "Coins/diamondBlueCoin_seq", "Coins/diamondBlueCoin", 12, "LEVEL 12",
     25000, "Coins/diamondBlueCoin", "Coins/greenCoin"},
}};

// The design with that number, or nullptr outside 1..9.
const ChipDesign* chipDesign(int number);

// The third player's chip picture: the preferred one (the layout's) unless the human or the
// first opponent already shows it; then the first design of the table that neither shows, so
// that no two players of a match ever wear the same chips.
std::string chipPictureApartFrom(std::string_view preferred, std::string_view human,
                                 std::string_view opponent);

// Random mode dresses the presented opponent in another design: b is drawn from 1..8 until it
// differs from the human's design. Three rows give way when they would look like the human's
// chips: turquoise beside blue, light purple beside pink, gold beside yellow.
struct RandomOpponentDesign {
    int b;
    std::string_view design;
    int unlessSelected;            // the human's design for which the row gives way; 0: never
    std::string_view replacement;  // the design used then
};

inline constexpr int kRandomOpponentDesigns = 8;

inline constexpr std::array<RandomOpponentDesign, kRandomOpponentDesigns> kRandomOpponentTable{{
    {1, "greenCoin", 0, ""},
    {2, "blueCoin", 0, ""},
    {3, "yellowCoin", 0, ""},
    {4, "redCoin", 0, ""},
    {5, "pinkCoin", 0, ""},
    {6, "turquoiseCoin", 2, "greenCoin"},
    {7, "lightPurpleCoin", 5, "blueCoin"},
    {8, "diamondGold", 3, "diamondBlueCoin"},
}};

// The opponent's chip picture ("Coins/" + design) for the drawn b (1..8) and the human's design.
std::string randomOpponentChip(int b, int selectedDesign);

}  // namespace jl

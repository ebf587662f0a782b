// The board table and the card numbers built from it once.
#include "rules/Catalogue.h"

namespace jl::rules {

// clang-format off
const std::array<std::string_view, kBoardCells> kBoardCardNames{
    "j",  "d6", "d7", "d8", "d9", "d10", "dq", "dk", "da", "j",    // row 0
    "h2", "d5", "ha", "hk", "hq", "h10", "h9", "h8", "h7", "fa",   // row 1
    "h3", "d4", "f2", "b6", "b7", "b8",  "b9", "b10", "h6", "fk",  // row 2
    "h4", "d3", "f3", "b5", "d6", "d7",  "d8", "bq", "h5", "fq",   // row 3
    "h5", "d2", "f4", "b4", "d5", "d2",  "d9", "bk", "h4", "f10",  // row 4
    "h6", "ba", "f5", "b3", "d4", "d3",  "d10", "ba", "h3", "f9",  // row 5
    "h7", "bk", "f6", "b2", "da", "dk",  "dq", "fa", "h2", "f8",   // row 6
    "h8", "bq", "f7", "f8", "f9", "f10", "fq", "fk", "b2", "f7",   // row 7
    "h9", "b10", "b9", "b8", "b7", "b6", "b5", "b4", "b3", "f6",   // row 8
    "j",  "h10", "hq", "hk", "ha", "f2", "f3", "f4", "f5", "j",    // row 9
};
// clang-format on

namespace {

struct Tables {
    std::array<Card, kCatalogueSize> cardOf{};
    std::array<std::string_view, kCardKinds> name{};
    std::array<RecordsOfCard, kCardKinds> records{};
};

constexpr Tables makeTables() {
    Tables t;
    t.name[kCornerCard] = "j";
    t.name[kOneEyedJack] = "j1";
    t.name[kTwoEyedJack] = "j2";
    int next = 1;
    for (int i = 0; i < kBoardCells; ++i) {
        const std::string_view name = kBoardCardNames[i];
        Card card = kCornerCard;
        if (name != "j") {
            card = static_cast<Card>(next);
            for (int k = 1; k < next; ++k) {
                if (t.name[k] == name) card = static_cast<Card>(k);
            }
            if (card == next) t.name[next++] = name;
        }
        t.cardOf[i] = card;
    }
    for (int i = kBoardCells; i < kCatalogueSize; ++i) {
        t.cardOf[i] = isOneEyedJack(i) ? kOneEyedJack : kTwoEyedJack;
    }
    for (int i = 0; i < kCatalogueSize; ++i) {
        RecordsOfCard& r = t.records[t.cardOf[i]];
        r.index[r.count++] = static_cast<std::uint8_t>(i);
    }
    return t;
}

constexpr Tables kTables = makeTables();

constexpr const Tables& tables() {
    return kTables;
}

}  // namespace

Card cardOfRecord(int index) {
    return tables().cardOf[index];
}

std::string_view cardName(Card card) {
    return tables().name[card];
}

const RecordsOfCard& recordsOf(Card card) {
    return tables().records[card];
}

}  // namespace jl::rules

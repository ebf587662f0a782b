// The card numbers built once from the board table.
#include "rules/Catalogue.h"

namespace jl::rules {

namespace {

// Numbers the cards at compile time in one pass over the board's names, then inverts that into
// each card's list of records. cardOfRecord, cardName and recordsOf index the result unchecked,
// while cardNamed searches the names.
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
    // Each name the board shows gets the next number the first time it is met; the corner's
    // already has 0.
    int next = 1;
    for (int i = 0; i < kBoardCells; ++i) {
        const std::string_view name = kBoardCardNames[i];
        Card card = static_cast<Card>(next);
        // Only numbers already given are compared. Cell 0 finds "j" and gets 0; cell 1, "d6",
        // finds nothing and takes 1, which cell 34 finds again.
        for (int k = 0; k < next; ++k) {
            if (t.name[k] == name) card = static_cast<Card>(k);
        }
        if (card == next) t.name[next++] = name;
        t.cardOf[i] = card;
    }
    for (int i = kBoardCells; i < kCatalogueSize; ++i) {
        t.cardOf[i] = isOneEyedJack(i) ? kOneEyedJack : kTwoEyedJack;
    }
    // Rising i puts each list in increasing order; a card has at most four records, just what the
    // index array holds.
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

std::optional<Card> cardNamed(std::string_view name) {
    for (int k = 0; k < kCardKinds; ++k) {
        if (tables().name[k] == name) return static_cast<Card>(k);
    }
    return std::nullopt;
}

const RecordsOfCard& recordsOf(Card card) {
    return tables().records[card];
}

}  // namespace jl::rules

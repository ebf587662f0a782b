// The board table and the catalogue built from it.
#include "game/CardsDatabase.h"

#include <array>
#include <string>

#include "game/Board.h"

namespace jl {

// Each of the 48 suit-and-rank cards is on two cells; "j" on the four corners.
// clang-format off
const std::array<std::string_view, 100> kBoardCardNames{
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
void appendCatalogue(std::vector<Cards>& cardsList) {
    cardsList.reserve(cardsList.size() + kCatalogueSize);
    for (int i = 0; i < kBoardCells; ++i) {
        cardsList.emplace_back(i + 1, idNoOf(i), std::string(kBoardCardNames[i]), "Y", "", "");
    }
    for (int i = kBoardCells; i < kCatalogueSize; ++i) {
        cardsList.emplace_back(i + 1, 118 + (i - kBoardCells), isOneEyedJack(i) ? "j1" : "j2", "Y",
                               "", "");
    }
}
}  // namespace

void CardsDatabase::create_dbs() {
    appendCatalogue(cardsList);
}

void CardsDatabase::rebuild() {
    cardsList.clear();
    create_dbs();
}

std::vector<Cards> freshCatalogue() {
    std::vector<Cards> cardsList;
    appendCatalogue(cardsList);
    return cardsList;
}

}  // namespace jl

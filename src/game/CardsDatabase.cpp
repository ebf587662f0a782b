// The board table and the catalogue built from it.
#include "game/CardsDatabase.h"

#include <array>
#include <string>

#include "rules/Catalogue.h"
#include "rules/Geometry.h"

namespace jl {

namespace {
// Adds to whatever the list already holds. The cells come first and the Jacks after them, so in an
// empty list a record's position is its catalogue index.
void appendCatalogue(std::vector<Cards>& cardsList) {
    cardsList.reserve(cardsList.size() + kCatalogueSize);
    for (int i = 0; i < kBoardCells; ++i) {
        cardsList.emplace_back(i + 1, idNoOf(i), std::string(rules::kBoardCardNames[i]), "");
    }
    for (int i = kBoardCells; i < kCatalogueSize; ++i) {
        // The first Jack gets 118, and each later one the next number.
        cardsList.emplace_back(i + 1, 118 + (i - kBoardCells), isOneEyedJack(i) ? "j1" : "j2", "");
    }
}
}  // namespace

void CardsDatabase::create_dbs() {
    appendCatalogue(cardsList);
}

void CardsDatabase::rebuild() {
    // create_dbs() only appends, so without this the catalogue would be in the list twice.
    cardsList.clear();
    create_dbs();
}

std::vector<Cards> freshCatalogue() {
    std::vector<Cards> cardsList;
    appendCatalogue(cardsList);
    return cardsList;
}

}  // namespace jl

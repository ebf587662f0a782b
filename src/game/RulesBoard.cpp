// A record's status "S" marks a chip of a completed line; a Jack record that is not "Y" has
// been played.
#include "game/RulesBoard.h"

#include <algorithm>

#include "game/CardStatus.h"
#include "rules/Geometry.h"

namespace jl {

rules::Board boardOf(const std::vector<Cards>& cards) {
    rules::Board board;
    const int records = std::min<int>(kCatalogueSize, static_cast<int>(cards.size()));
    for (int i = 0; i < records; ++i) {
        const Cards& record = cards[i];
        if (isBoardCell(i)) {
            board.setCell(i, rules::ownerNamed(record.playerName), inSequence(record));
        } else if (!isFree(record)) {
            board.playJack(i);
        }
    }
    return board;
}

}  // namespace jl

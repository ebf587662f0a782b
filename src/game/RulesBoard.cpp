// A record's status "S" marks a chip of a completed line; a Jack record that is not "Y" has
// been played.
#include "game/RulesBoard.h"

#include <algorithm>

#include "game/CardStatus.h"
#include "rules/Geometry.h"

namespace jl {

// Read every turn by the draws, the computer and the sequence check, so a cell without an owner
// (most of them) costs one length test: the fresh board already holds it free and outside any
// sequence, which is what setting it would write.
rules::Board boardOf(const std::vector<Cards>& cards) {
    rules::Board board;
    const int records = std::min<int>(kCatalogueSize, static_cast<int>(cards.size()));
    for (int i = 0; i < records; ++i) {
        const Cards& record = cards[i];
        if (isBoardCell(i)) {
            if (record.playerName.empty()) continue;
            const auto player = recordOwner(record);
            if (!player) continue;
            board.place(i, *player);
            if (inSequence(record)) board.markSequence(i);
        } else if (!isFree(record)) {
            board.playJack(i);
        }
    }
    return board;
}

}  // namespace jl

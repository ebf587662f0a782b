// A crowded mid-match board for the benchmarks of the rules.
#pragma once

#include <string>
#include <vector>

#include "rules/Geometry.h"
#include "game/CardsDatabase.h"
#include "platform/SeededRandom.h"

namespace jl::bench {

// Four cells in five taken, shared by three players, every tenth chip from an earlier line.
inline std::vector<Cards> crowdedBoard(std::uint64_t seed) {
    std::vector<Cards> cards = freshCatalogue();
    SeededRandom random(seed);
    for (int c = 0; c < kBoardCells; ++c) {
        if (random.range(0, 5) == 0) continue;
        cards[c].playerName = "player" + std::to_string(random.range(1, 4));
        cards[c].status = random.range(0, 10) == 0 ? "S" : "R";
    }
    return cards;
}

}  // namespace jl::bench

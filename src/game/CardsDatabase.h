// The card catalogue: 100 board cells in board order and the 8 Jacks, one list for the program.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/Cards.h"
#include "platform/Component.h"

namespace jl {

class CardsDatabase : public Component {
  public:
    explicit CardsDatabase(ScreenContext& context) : Component(context) {}

    // Every match screen reads and writes this one list; each match rebuilds it on start.
    static std::vector<Cards> cardsList;

    // Appends the 108 records in catalogue order, all free and without owner.
    static void create_dbs();
    // Empties the list and builds it afresh: what a match screen does when it starts.
    static void rebuild();

    void start() override { rebuild(); }
};

// The card name of every board cell, row by row: the board's one table.
extern const std::array<std::string_view, 100> kBoardCardNames;

}  // namespace jl

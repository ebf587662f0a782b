// The card catalogue: 100 board cells in board order and the 8 Jacks, one list per match screen.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/Cards.h"
#include "platform/Component.h"
#include "rules/Catalogue.h"

namespace jl {

// The holder of a match screen's catalogue. It starts before the match controller, so every
// match, a replay included, deals from a fresh list; every component of the screen reads and
// writes this one list.
class CardsDatabase : public Component {
  public:
    explicit CardsDatabase(ScreenContext& context) : Component(context) {}

    std::vector<Cards> cardsList;

    // Appends the 108 records in catalogue order.
    void create_dbs();
    // Empties the list and builds it afresh: what the screen does when it starts.
    void rebuild();

    void start() override { rebuild(); }
    // No update: only taps (and the ad service's answers) change it.
    NextChange nextChange() const override { return NextChange::onInput(); }
};

// A fresh catalogue of its own, for the rules' tests and benchmarks.
std::vector<Cards> freshCatalogue();

}  // namespace jl

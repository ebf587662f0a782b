// The bot's reckoning on the rules' board: which card of its hand it plays where. The bot on
// the screen and the bot of the engine-only runner decide by these same functions.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "rules/Board.h"
#include "rules/Catalogue.h"

namespace jl::sim {

// The card each of the human's five slots shows; none for an empty slot.
using BotHand = std::array<std::optional<rules::Card>, 5>;

struct BotPlan {
    int slot = -1;  // 0..4
    int cell = -1;  // the target cell; a board card's cell is chosen again among the lit cells
    double score = -1;
    bool jack = false;
};

// The card a name shows ("d6", "j", "j1", "j2"); none for a name no card has.
std::optional<rules::Card> cardNamed(std::string_view name);

// How much a chip of the human on a free cell helps: long own lines with room for five count
// most, a completed line most of all; blocking an opponent's line counts a little.
double placementScore(const rules::Board& board, int cell, int players);

// The card and cell the bot means to play: Jacks are kept for when they matter (breaking a
// line of four, completing a line), a board card goes where it scores best. `players` is the
// count the bot believes in: 3 once a third player's mark is seen.
BotPlan chooseBotPlan(const rules::Board& board, const BotHand& hand, int players);

// The first slot whose board card has no free cell left (the bot exchanges it first); -1.
int deadSlot(const rules::Board& board, const BotHand& hand);

// Of the cells a card lights (in increasing order), the one the bot taps; -1 for none.
int bestLitCell(const rules::Board& board, const std::vector<int>& lit, int players);

}  // namespace jl::sim

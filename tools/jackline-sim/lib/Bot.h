// The human side of a simulated match: a player who acts only through taps, as a person does.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "BotChoice.h"
#include "platform/SeededRandom.h"
#include "scenario/Driver.h"
#include "scenario/MatchAccess.h"

namespace jl::sim {

struct BotCounts {
    std::uint64_t taps = 0;
    std::uint64_t moves = 0;
    std::uint64_t refusedOnPurpose = 0;    // taps on cells the bot knew would be refused
    std::uint64_t unexpectedRefusals = 0;  // a move the bot expected to work did not happen
    std::uint64_t swaps = 0;               // dead cards tapped to exchange them
    std::uint64_t jacks = 0;
};

// Each frame, before the frame runs, the bot looks at the screen (the hand slots "card1" to
// "card5", the cells' highlights, the chips on the board) and at whose turn it is, and when it
// is its move taps a hand card, waits a few frames, taps one of the highlighted cells
// (preferring cells that extend its own lines), uses Jacks to complete its lines or to break
// an opponent's near-complete one, exchanges dead cards, and now and then taps a cell that it
// knows will be refused. On a level screen it first closes the goal popup.
// With `expert`, the expert's search chooses the card and the cell instead of the bot's
// reckoning, from the same screen (ExpertSide.h); the taps that carry the choice out are the
// bot's own.
class HumanBot {
  public:
    explicit HumanBot(std::uint64_t seed, bool expert = false);
    // A new match starts: forget the old screen.
    void reset();
    void act(Driver& driver);
    const BotCounts& counts() const { return counts_; }

  private:
    enum class Phase { Idle, CardTapped, Refused, Moved, Swapping };
    using Plan = BotPlan;

    void bindScreen(Driver& driver);
    void tap(Driver& driver, const std::string& name);
    void wait(int lowFrames, int highFrames);
    // The card name shown by "cardN", "" when hidden; it lasts until the slot's picture changes.
    std::string_view slotCard(int slot) const;
    BotHand hand() const;                  // the cards the slots show
    Plan choose(const rules::Board& board, const BotHand& cards);
    int refusedCellFor(const std::string& card);
    std::vector<int> highlightedCells() const;
    void startTurn(Driver& driver);
    void afterCardTap(Driver& driver);

    SeededRandom random_;
    bool expert_ = false;
    SeededRandom expertRandom_;  // the expert's deals of the hidden cards
    BotCounts counts_;
    std::uint64_t boundOpening_ = UINT64_MAX;
    std::array<ObjectHandle, 5> slots_{};
    std::array<ObjectHandle, 100> cells_{};
    ObjectHandle swapAnimation_;
    ObjectHandle goalPopup_;  // a level's goal popup, on level screens
    MatchView match_;
    int turnMark_ = -1;
    bool stuck_ = false;
    Phase phase_ = Phase::Idle;
    int cooldown_ = 0;
    int waited_ = 0;
    int attemptsThisTurn_ = 0;
    Plan plan_;
};

}  // namespace jl::sim

// Where new cards come from. A card is a catalogue record: what can be drawn is whatever is
// free and in no hand, so the "deck" shrinks as the board fills.
#pragma once

#include <functional>
#include <vector>

#include "platform/Random.h"
#include "rules/Board.h"
#include "rules/Vocabulary.h"

namespace jl::rules {

// The lowest drawable catalogue index below `limit`; -1 when there is none.
int lowestDrawable(const Board& board, const std::vector<int>& hands, int limit);

// One draw for the human: up to 22 attempts, random picks over 0..106 first, the lowest
// drawable index at the last two. `trialPicks`, when given, counts the scripted first picks of
// the practice deal; `forced`, when given, may replace each attempt's pick before it is checked.
// The index drawn, or -1.
int drawForHuman(const Board& board, const std::vector<int>& hands, Random& random,
                 int* trialPicks = nullptr, const std::function<int(int)>& forced = {});

// The Jacks a computer may still take at "medium": two each, used up as they come.
struct JackAllowance {
    int taken[kMaxPlayers]{};
};

// One draw for a computer player: as the human's, but "easy" picks no Jack and no corner 99,
// and at "medium" each computer may take at most two Jacks. The index drawn, or -1.
int drawForComputer(const Board& board, const std::vector<int>& hands, Player p,
                    Difficulty difficulty, JackAllowance& jacks, Random& random);

// The replacement for the human's dead card: ten random picks, then the lowest drawable index.
// -1 when nothing can be drawn.
int deadCardReplacement(const Board& board, const std::vector<int>& hands, Random& random);

// The draws of a match, as the step asks for them: the human's and the computers' are drawn
// differently, and a scripted match (the tutorial, a test) deals its own.
class DrawSource {
  public:
    virtual ~DrawSource() = default;
    // A new card for p after a move; -1 when nothing can be drawn.
    virtual int draw(const Board& board, const std::vector<int>& hands, Player p) = 0;
    // The card that takes a dead card's place in p's hand; -1 when nothing can be drawn.
    virtual int replacement(const Board& board, const std::vector<int>& hands, Player p) = 0;
};

// The standard match's draws: "player1" is the human, the others computers of one difficulty.
class RandomDraws : public DrawSource {
  public:
    RandomDraws(Random& random, Difficulty difficulty) : random_(random), difficulty_(difficulty) {}
    int draw(const Board& board, const std::vector<int>& hands, Player p) override;
    int replacement(const Board& board, const std::vector<int>& hands, Player p) override;
    JackAllowance& jacks() { return jacks_; }

  private:
    Random& random_;
    Difficulty difficulty_;
    JackAllowance jacks_;
};

}  // namespace jl::rules

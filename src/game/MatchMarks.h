// What the match screen adds for the player's eye: every player's last move, whose turn it is,
// the cells a selected Jack may take, the pile's owner, the deal, the corner card's hint and
// the final board, the quit dialog and the countdown's blink. The rules never read any of it:
// the marks only follow the moves, and the screen only shows them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/Geometry.h"
#include "rules/Vocabulary.h"

namespace jl {

inline constexpr float kGhostTime = 1.2f;       // a removed chip's ghost fades out
inline constexpr float kTurnCueTime = 1.4f;     // "Your turn" shows this long
inline constexpr float kCornerHintTime = 6.0f;  // the corner card's hint
inline constexpr float kDealStep = 0.12f;       // between two dealt cards
inline constexpr float kDealFlight = 0.35f;     // one dealt card's flight

// How a match ended, for the line on its result panel that says why.
enum class MatchEnding {
    None,
    Sequences,       // a player reached two sequences
    TimeRanOut,      // the human's turn countdown ran out
    NoPlayableCard,  // the player to move held nothing playable: a draw
    BoardFull,       // no free cell was left: a draw
    Left,            // the human left through the quit dialog
};

struct MatchMarks {
    // Per player (0 "player1" .. 2 "player3"): the cell of the last move, kNone before the first.
    std::array<int, 3> lastMove{kNone, kNone, kNone};
    // The player the steady turn marker shows, none once the match has a result.
    std::optional<rules::Player> turnShown;
    // Who played the card in the air, and the card on top of the pile.
    std::optional<rules::Player> flyingCardOwner;
    std::optional<rules::Player> pileOwner;
    // The cells lit or marked for the selected card.
    std::vector<int> lit;
    std::vector<int> targets;
    // The finished lines, by player, for the final board.
    std::array<std::vector<int>, 3> sequenceCells;
    bool finalBoardMarked = false;
    // The owner of the sequence whose banner shows, none when none does.
    std::optional<rules::Player> sequenceShown;
    // Which end panel the player has put aside to look at the board, "" when none.
    std::string panelAside;
    float ghostLeft = 0;
    float cueLeft = 0;
    float hintLeft = 0;
    bool cornerHintGiven = false;
    // The hand the corner hint last looked at: it looks again only when the hand changes.
    std::vector<int> handLookedAt;
    // Why the match ended, and what its payout did to the balance: the change (0 when nothing
    // was at stake or a loss found too few coins to take) and the balance after it.
    MatchEnding ending = MatchEnding::None;
    bool coinsAtStake = false;
    int coinChange = 0;
    int coinsAfter = 0;
    bool lossNotTaken = false;  // a loss found fewer coins than the stake
    // The sequence counts the players' panels show, -1 before the first frame.
    std::array<int, 3> scoresShown{-1, -1, -1};
    // The match's result has taken the turn frames away.
    bool turnFramesCleared = false;
    // The deal: time since the match started, and whether the dealt cards still fly.
    float dealClock = 0;
    bool dealing = false;
    // The quit dialog is open.
    bool quitShown = false;
    // Per player: the countdown's blink shows the bar's background red (else white).
    std::array<bool, 3> countdownRed{false, false, false};
};

}  // namespace jl

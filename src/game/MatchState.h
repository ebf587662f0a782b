// The state of one match, as a value: the match controller owns it, the rules read and change
// it, and the screen only shows it. The catalogue itself stays with the screen's CardsDatabase.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Countdown.h"
#include "rules/Board.h"
#include "rules/Catalogue.h"
#include "rules/Geometry.h"
#include "rules/Sequences.h"
#include "rules/Vocabulary.h"
#include "state/GameSpeed.h"

namespace jl {

// Timer start values.
inline constexpr float kArrowTime = 4.5f;
inline constexpr float kChangeTime = 2.0f;
inline constexpr float kChangeHoldTime = 1.75f;  // re-check while a sequence animation plays
inline constexpr float kThinkTime = 1.0f;
inline constexpr float kCountdownTime = 40.0f;
inline constexpr float kSeqStepTime = 0.95f;
inline constexpr float kParticleFirstTime = 0.5f;
inline constexpr float kParticleTime = 0.4f;
inline constexpr float kJackTime = 2.0f;
inline constexpr float kSwapTime = 3.12f;
inline constexpr float kGameOverTime = 4.5f;

// How the match ended for the human, as the payout and the end panel take it: "won", "wonlost"
// (a computer won), "lost" (the human quit or missed a turn) or "draw" in the tools' words.
enum class EndResult { Won, WonLost, Lost, Draw };
// The human lost: a computer won, or the human quit or missed a turn.
constexpr bool isLoss(EndResult result) {
    return result == EndResult::WonLost || result == EndResult::Lost;
}

// A match that ended without a winner, by a draw or because the human left, is kept as a draw.
inline constexpr rules::MatchResult kOverWithoutWinner = rules::MatchResult::Draw;

// `winner` in the texts the tools read: "NA" while the match runs, the winning player, or
// "gameOver" once it ended without one.
constexpr std::string_view winnerName(rules::MatchResult result) {
    if (result == rules::MatchResult::Undecided) return "NA";
    const std::optional<rules::Player> player = rules::winnerOf(result);
    return player ? rules::nameOf(*player) : "gameOver";
}

struct MatchState {
    // ---- Settings read when the match starts ----
    int totalPlayers = 2;
    rules::Difficulty difficulty = rules::Difficulty::Medium;
    bool soundOn = true;          // "Seq Sound" read "on"
    bool randomMode = false;      // a coin match against a presented opponent: "Seq Random" is "Y"
    bool expertOpponent = false;  // the computers of a standard match are experts
    std::string oppoName;
    std::string oppoAvatar;
    std::string pAvatar;
    bool testMode = false;
    GameSpeed gameSpeed = GameSpeed::Normal;

    // ---- The board ----
    // Every chip, sequence mark and played Jack of the match; the rules read it as it stands.
    rules::Board board;
    // Who played each Jack record (100..107): the rules need only that it was played, the save
    // and the tools name the player.
    std::array<rules::CellOwner, kCatalogueSize - kFirstOneEyedJack> jackPlayedBy{};

    // ---- Hands and turns ----
    // Slots 0..4 "player1", 5..9 "player2", 10..14 "player3": catalogue indices or kNone.
    std::vector<int> handCards;
    rules::Player currentPlayer = rules::Player::One;
    rules::MatchResult winner = rules::MatchResult::Undecided;
    bool p1Played = false;
    int usedCards = 0;
    int checkEmptyCards = 0;
    int startLoop = 0;
    int endLoop = 5;
    int remainingCardsCount = 0;
    // The hand slot (0..4) whose drawn card shows late in the turn change; -1 when none.
    int lateShownSlot = -1;
    int trialPickedCards = 0;
    int p2Jacks = 0;
    int p3Jacks = 0;
    int difficultCardsCount = 0;
    // Slots whose swapped-in card waits for the end of the swap animation.
    std::vector<int> swapPendingSlots;

    // ---- The human's selection ----
    std::optional<rules::Card> selectedCard;  // the selected card; none when nothing is
    int cardClicked = -1;  // the hand slot (0..4) of the tapped card, -1 when none
    int cardNo = 0;        // the idNo of the last tapped cell
    // The cells under the four arrows (catalogue indices, kNone when an arrow is unused), and
    // the last cell lit for the selected card (kNone when none).
    std::array<int, 4> cardSelected{kNone, kNone, kNone, kNone};
    int cardSelectedMain = kNone;
    int borderSlot = -1;  // the slot whose frame shows, -1 when none

    // ---- Sequences ----
    int seqP1 = 0, seqP2 = 0, seqP3 = 0;
    std::optional<rules::Player> seqCheckPlayer;  // whose lines the animation shows
    // The move's check ran (its lines are counted and marked) and its show has not started;
    // the lines to show, when it found any.
    bool sequencesChecked = false;
    std::optional<rules::SequencesFound> sequencesToShow;
    // The sequence chips from before the lines on show: such a chip shows its sequence picture
    // at once when a new line reuses it.
    rules::CellSet sequenceCellsBefore;
    // The cells of the one or two lines the animation walks, five each (kNone when unused).
    int seqAnim1 = kNone, seqAnim2 = kNone, seqAnim3 = kNone, seqAnim4 = kNone, seqAnim5 = kNone;
    int seqAnim11 = kNone, seqAnim21 = kNone, seqAnim31 = kNone, seqAnim41 = kNone,
        seqAnim51 = kNone;
    int seqCount = 0;
    int seqCount1 = 0;
    int seqCount2 = kNone, seqCount3 = kNone;
    int destroyCoinsCount = 0;

    // ---- Board effects ----
    bool coinAnimationOn = false;
    // The flying chip is a one-eyed Jack's, which bursts on the chip it takes away.
    bool removalFlight = false;
    int jackCardDestroyNumber = kNone;
    bool startCardAnimation = false;

    // ---- Ads on the way out ----
    bool showingAd = false;
    std::string nextSceneAfterAd;

    // ---- Timers ----
    Countdown arrowTimer{kArrowTime};     // the arrows' bounce over the lit cells
    Countdown changeTimer{kChangeTime};   // from a move to the turn change
    Countdown thinkTimer{kThinkTime};     // a computer's thinking pause
    Countdown turnTimer{kCountdownTime};  // random mode's turn countdown
    Countdown seqTimer{kSeqStepTime};     // the steps of the sequence animation
    Countdown particleTimer{kParticleFirstTime};
    Countdown jackTimer{kJackTime};          // a computer's Jack show
    Countdown swapTimer{kSwapTime};          // the dead-card swap show
    Countdown gameOverTimer{kGameOverTime};  // until the fallen chips are cleared

    // The countdown's bar and blinking, paced in ticks of 1/60 s of frame time so that it lasts
    // as long at any frame rate; `indicatorClock` is the time counted so far.
    float indicatorTime = 1.0f;
    int indicatorCount = 0;
    int tempIndicatorCount = 0;
    bool turnMissedIndicator = true;
    double indicatorClock = 0;

    // The match has a result: no further payout, turn or countdown loss.
    bool gameOverShown = false;
    bool pointsGiven = false;

    // The sequence count of a player.
    int& seqOf(rules::Player p) {
        return p == rules::Player::One ? seqP1 : p == rules::Player::Two ? seqP2 : seqP3;
    }

    // A Jack record is played by p; it stays played for the match.
    void playJack(int record, rules::Player p) {
        board.playJack(record);
        jackPlayedBy[record - kFirstOneEyedJack] = rules::ownerOf(p);
    }
    // The chip on a cell comes off, or a Jack record is unplayed again (a setup, a move taken
    // back).
    void freeRecord(int record) {
        if (isBoardCell(record)) {
            board.remove(record);
        } else {
            board.unplayJack(record);
            jackPlayedBy[record - kFirstOneEyedJack] = rules::CellOwner::None;
        }
    }
    // The player whose chip lies on a cell, or who played a Jack record; none when free.
    std::optional<rules::Player> recordOwner(int record) const {
        if (isBoardCell(record)) return rules::playerOf(board.owner(record));
        if (!board.jackPlayed(record)) return std::nullopt;
        return rules::playerOf(jackPlayedBy[record - kFirstOneEyedJack]);
    }
    // A plain chip: one that a one-eyed Jack may take and that falls off at the end.
    bool plainChip(int cell) const { return !board.isFree(cell) && !board.inSequence(cell); }

    bool matchDecided() const { return winner != rules::MatchResult::Undecided || gameOverShown; }
};

}  // namespace jl

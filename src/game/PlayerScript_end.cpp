// The end of a match: the result, the end panels, payouts and statistics, and clearing the board.
#include <optional>

#include "game/CoinMatch.h"
#include "game/Hands.h"
#include "game/MatchRules.h"
#include "game/PlayerScript.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "state/StoredKeys.h"
#include "state/StoredState.h"

namespace jl {

namespace {
// Removes the match's save when it goes out of scope, once a result was settled: declared
// before the result's batch, it ends after that batch has made the result durable.
struct ForgetSaveAtEnd {
    PlayerScript& script;
    bool armed = false;
    ~ForgetSaveAtEnd() {
        if (armed) script.forgetSavedMatch();
    }
};
}  // namespace

void PlayerScript::findWinner() {
    state.winner = rules::MatchResult::Undecided;
    const bool random = state.randomMode;
    // A win's payout, what the mode writes of its own about it and the mark that settles the
    // save are one change; the save goes only after it.
    ForgetSaveAtEnd forget{*this};
    std::optional<StoreBatch> batch;
    if (state.seqP1 > 1 || state.seqP2 > 1 || state.seqP3 > 1) batch.emplace(platform().store);
    if (state.seqP1 > 1) {
        state.winner = rules::MatchResult::PlayerOneWon;
        winnerPic.setImage(p1Image.image());
        winnerText.setText("You");
        forget.armed = payResult(EndResult::Won);
    } else if (state.seqP2 > 1) {
        state.winner = rules::MatchResult::PlayerTwoWon;
        winnerPic.setImage(p2Image.image());
        forget.armed = payResult(EndResult::WonLost);
        winnerText.setText(random ? state.oppoName : "Player2");
    } else if (state.seqP3 > 1) {
        state.winner = rules::MatchResult::PlayerThreeWon;
        winnerPic.setImage(p3Image.image());
        forget.armed = payResult(EndResult::WonLost);
        winnerText.setText(random ? state.oppoName : "Player3");
    } else {
        // A draw: the player to move holds nothing playable, or the board is full.
        const SlotRange range = slotsOf(state.currentPlayer);
        int unusable = 0;
        for (int slot = range.begin; slot < range.end; ++slot) {
            const int index =
                slot < static_cast<int>(state.handCards.size()) ? state.handCards[slot] : kNone;
            if (index == kNone || index < 0 || index >= static_cast<int>(cards().size()) ||
                !state.board.recordFree(index)) {
                ++unusable;
            }
        }
        bool boardFull = false;
        if (unusable <= 4) {
            state.checkEmptyCards = state.board.freeCellCount();
            boardFull = state.checkEmptyCards == 0;
        }
        if (unusable >= range.end - range.begin || boardFull) {
            state.winner = kOverWithoutWinner;
            marks.ending = boardFull ? MatchEnding::BoardFull : MatchEnding::NoPlayableCard;
            p1Turn.hide();
            p2Turn.hide();
            p3Turn.hide();
            gameOver(EndResult::Draw);
        }
        return;
    }
    // A win keeps the chips on the board; the winner panel carries the result.
    marks.ending = MatchEnding::Sequences;
    p1Turn.hide();
    p2Turn.hide();
    p3Turn.hide();
    connectionLost.hide();
    if (!modeResultShown) {
        winnerAnim.show();
        if (soundOn()) winnerAnim.playSound();
        winnerAnim.playAnimation(random ? "winnerTrophy" : "winnerTrophySingle");
    }
    if (!random) {
        // Nothing is at stake outside random mode: no amount, only the banner that tells the
        // human how the match went.
        wonCoins.hide();
        wonTextImage.setImage(state.winner == rules::MatchResult::PlayerOneWon ? "Extra/youWon"
                                                                               : "Extra/youLost");
    }
    showResultTexts();
    if (const auto winner = rules::winnerOf(state.winner)) matchWon(*winner);
}

void PlayerScript::gameOver(EndResult result) {
    connectionLost.hide();
    goOppoSeqCount.setText("0" + std::to_string(state.seqP2));
    goPlayerSeqCount.setText("0" + std::to_string(state.seqP1));
    gameOverAnim.show();
    // Plain chips fall off the board; chips of completed sequences stay.
    for (int i = 0; i < kBoardCells; ++i) {
        if (!state.plainChip(i)) continue;
        if (ObjectHandle chip = scene().find("coin_" + std::to_string(i))) chip.addFallingBody();
    }
    givePoints(result);
    state.gameOverShown = true;
    state.gameOverTimer.run();
    // A result decided without a known ending: a draw had nothing playable, a loss was a leave.
    if (marks.ending == MatchEnding::None)
        marks.ending =
            result == EndResult::Draw ? MatchEnding::NoPlayableCard : MatchEnding::Left;
    showResultTexts();
}

void PlayerScript::givePoints(EndResult result) {
    // The payout, the statistics and the mark that settles this match's save are one change: a
    // crash keeps all or none. The save goes only after that change: a start that still finds
    // it knows the match as settled and pays nothing again.
    ForgetSaveAtEnd forget{*this};
    StoreBatch batch(platform().store);
    forget.armed = payResult(result);
}

bool PlayerScript::payResult(EndResult result) {
    if (!paysResults) return true;
    // One result per match is paid and counted, however many end paths run.
    if (state.pointsGiven) return false;
    state.pointsGiven = true;
    SettingsStore& store = platform().store;
    settleSavedMatch(store);
    const int balance = store.getInt(keys::kPlayerCoins, 0);
    // What the result panel tells of the coins.
    auto noteCoins = [&] {
        marks.coinsAtStake = true;
        marks.coinsAfter = store.getInt(keys::kPlayerCoins, 0);
        marks.coinChange = marks.coinsAfter - balance;
        marks.lossNotTaken = isLoss(result) && marks.coinChange == 0;
    };
    if (state.randomMode) {
        addToInt(store, keys::kPlayerSeqOn, state.seqP1);
        if (result == EndResult::Won) {
            addToInt(store, keys::kPlayerCoins, kCoinMatchWin);
            wonCoins.setImage("Extra/coins1000");
            wonTextImage.setImage("Extra/youWon");
            addToInt(store, keys::kPlayerWonOn, 1);
        } else if (isLoss(result)) {
            // A loss never takes the balance below 0.
            if (balance >= kCoinMatchStake)
                store.setInt(keys::kPlayerCoins, balance - kCoinMatchStake);
            if (result == EndResult::WonLost) {
                wonCoins.setImage("Extra/coins500");
                wonTextImage.setImage("Extra/youLost");
            } else {
                gameoverCoins.setImage("Extra/coins500");
                gameoverCoins.show();
                gameoverDrawText.hide();
            }
            addToInt(store, keys::kPlayerLostOn, 1);
        } else if (result == EndResult::Draw) {
            // The draw shows the 500 picture although it adds 250: the picture is a stack of
            // coins without an amount, and the panel's text says +250.
            addToInt(store, keys::kPlayerCoins, kCoinMatchDraw);
            gameoverCoins.setImage("Extra/coins500");
            gameoverCoins.show();
            gameoverDrawText.show();
            addToInt(store, keys::kPlayerDrawOn, 1);
        }
        noteCoins();
        return true;
    }
    // A match with a move taken back is no result of the player's own: it is not counted.
    if (assist.undoUsed) return true;
    addToInt(store, keys::kPlayerSeqOf, state.seqP1);
    if (result == EndResult::Won)
        addToInt(store, keys::kPlayerWonOf, 1);
    else if (isLoss(result))
        addToInt(store, keys::kPlayerLostOf, 1);
    else if (result == EndResult::Draw)
        addToInt(store, keys::kPlayerDrawOf, 1);
    return true;
}

void PlayerScript::gameOverTimer(const Frame& frame) {
    Countdown& clearing = state.gameOverTimer;
    if (!clearing.running || !clearing.expired(frame.deltaTime)) return;
    clearing.running = false;
    clearing.remaining = 0;
    for (int i = 0; i < kBoardCells; ++i) {
        if (!state.plainChip(i)) continue;
        if (ObjectHandle chip = scene().find("coin_" + std::to_string(i))) chip.destroy();
    }
}

// The chips that fell at the end are put back where they stood, and the clearing that would
// take them away is called off: the board is looked at as the match left it.
void PlayerScript::showEndedBoard() {
    state.gameOverTimer.running = false;
    state.gameOverTimer.remaining = 0;
    for (int i = 0; i < kBoardCells; ++i) {
        if (state.plainChip(i)) putChip(i, *state.recordOwner(i), false);
    }
}

}  // namespace jl

// What the result panels say besides the result itself: why the match ended, every side's
// sequences, and the coins won or lost with their sign; and the players' panels' scores.
#include <string>

#include "game/CoinMatch.h"
#include "game/PlayerScript.h"

namespace jl {

namespace {
constexpr Color kGainGold{0.52f, 0.33f, 0.0f, 1};
constexpr Color kLossRed{0.72f, 0.14f, 0.12f, 1};
constexpr Color kNoChange{0.12f, 0.12f, 0.16f, 1};

// The game-over panel's columns, by the number of sides: x of each side's label and count.
constexpr float kTwoSides[] = {330, 750};
constexpr float kThreeSides[] = {250, 540, 830};

std::string signedAmount(int change) {
    if (change > 0) return "+" + std::to_string(change);
    return std::to_string(change);  // "-500", or "0" when nothing changed
}
}  // namespace

std::string PlayerScript::endingLine() const {
    switch (marks.ending) {
        case MatchEnding::Sequences: {
            const std::optional<rules::Player> winner = rules::winnerOf(state.winner);
            if (winner == rules::Player::One) return "You made two sequences";
            return (winner ? displayName(*winner) : "") + " made two sequences";
        }
        case MatchEnding::TimeRanOut:
            return "Your time ran out";
        case MatchEnding::NoPlayableCard:
            return "No card could be played \u2014 a draw";
        case MatchEnding::BoardFull:
            return "The board is full \u2014 a draw";
        case MatchEnding::Left:
            return "You left the match";
        case MatchEnding::None:
            break;
    }
    return "";
}

void PlayerScript::showResultTexts() {
    const bool won = marks.ending == MatchEnding::Sequences;
    const std::string prefix = won ? "won" : "gameover";
    scene().find(won ? "winnerReason" : "gameOverReason").setText(endingLine());

    // The coins: the amount with its sign beside the stack, and what was at stake.
    ObjectHandle amount = scene().find(prefix + "CoinsText");
    ObjectHandle stake = scene().find(prefix + "StakeText");
    amount.setActive(marks.coinsAtStake);
    if (!marks.coinsAtStake) {
        stake.setText(assist.undoUsed ? "Undo used: not in your statistics"
                                      : "No coins at stake in this match");
    } else {
        amount.setText(signedAmount(marks.coinChange));
        if (SceneObject* text = amount.get())
            text->textColor = marks.coinChange > 0   ? kGainGold
                              : marks.coinChange < 0 ? kLossRed
                                                     : kNoChange;
        // A loss takes the stake only from a balance that holds it.
        stake.setText(marks.lossNotTaken
                          ? "Under " + std::to_string(kCoinMatchStake) + " coins: nothing is taken"
                          : "Stake " + std::to_string(kCoinMatchStake) + " \u00b7 You have " +
                                std::to_string(marks.coinsAfter));
    }
    if (won) return;

    // Every side of the match with its sequences; a third column for a second opponent.
    const bool three = state.totalPlayers >= 3;
    const float* columns = three ? kThreeSides : kTwoSides;
    const char* labels[] = {"goPlayerLabel", "goOppoLabel", "goThirdLabel"};
    const char* counts[] = {"goPlayerSeqCount", "goOppoSeqCount", "goThirdSeqCount"};
    for (int side = 0; side < 3; ++side) {
        ObjectHandle label = scene().find(labels[side]);
        ObjectHandle count = scene().find(counts[side]);
        const bool shown = side < 2 || three;
        label.setActive(shown);
        count.setActive(shown);
        if (!shown) continue;
        label.moveTo({columns[side], label.position().y, 0});
        count.moveTo({columns[side], count.position().y, 0});
        label.setText(displayName(rules::playerAt(side)));
    }
    scene().find("goThirdSeqCount").setText("0" + std::to_string(state.seqP3));
}

// Each player's panel counts its sequences out of the two that win.
void PlayerScript::showScores() {
    const int counts[] = {state.seqP1, state.seqP2, state.seqP3};
    for (int p = 0; p < 3; ++p) {
        if (marks.scoresShown[p] == counts[p]) continue;
        marks.scoresShown[p] = counts[p];
        scene()
            .find("p" + std::to_string(p + 1) + "SeqCount")
            .setText(std::to_string(counts[p]) + "/2");
    }
}

}  // namespace jl

// What a match left unfinished needs to go on after the game was closed, as a value, and its
// text in the save file. The text is read back as outside input: every value is checked.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jl {

struct MatchSnapshot {
    // The match goes on where it was ("resume" in the file), or it is a coin match whose loss
    // is due ("forfeit").
    enum class Kind { Resume, Forfeit };
    Kind kind = Kind::Resume;
    std::string screen = "MainGame";  // "MainGame" or "LevelGame"
    // The match's own name, so that its result or its loss is paid once however often the game
    // starts: a forfeit always has one, a match that goes on has one from this version on.
    std::string id;

    int totalPlayers = 2;
    std::string difficultyLevel = "medium";
    // Every catalogue record's status and owner, in catalogue order.
    std::vector<std::string> statuses;
    std::vector<std::string> owners;
    std::vector<int> handCards;
    std::string currentPlayer = "player1";
    int seqP1 = 0, seqP2 = 0, seqP3 = 0;
    int usedCards = 0;
    int p2Jacks = 0, p3Jacks = 0;
    int difficultCardsCount = 0;
    int trialPickedCards = 0;
    // What the mode keeps of its own (the level, its Jack and sequence records).
    std::map<std::string, int> modeFields;

    // What the screen showed, so that the match goes on looking as it looked. A save written
    // before these were kept has none of them: the match then shows what a new one would.
    // The chip pictures of "player1" to "player3" (none, or all three).
    std::vector<std::string> chipPictures;
    // The human's avatar number, "" when not kept.
    std::string avatar;
    // Every player's last move, 555 before the first.
    std::array<int, 3> lastMoves{555, 555, 555};
    // The card on top of the pile ("" for an empty pile) and who played it.
    std::string pileCard;
    std::string pileOwner;
    // The finished lines by player, for the final board.
    std::array<std::vector<int>, 3> sequenceCells;
    bool cornerHintGiven = false;
    // A move was taken back: the match's result will not count in the statistics.
    bool undoUsed = false;

    bool forfeit() const { return kind == Kind::Forfeit; }
};

std::string snapshotText(const MatchSnapshot& snapshot);
// The snapshot of a text, or none with the reason in `fault`.
std::optional<MatchSnapshot> readSnapshot(std::string_view text, std::string& fault);

}  // namespace jl

// The marks that make a match readable, by the state behind them: every player's last move,
// the turn frame and its cue, the lights of a selected card, the legend, the pile's and the
// sequence's owners, the deal, the corner hint and the final board. None of them changes what
// the match does: the board cells' tints, which the bot and the tests read, stay as they were.
#include <gtest/gtest.h>

#include <string>

#include "match_fixture.h"

namespace jl::test {
namespace {

Vec3 cellAt(const Match& match, int index) {
    return match.object(std::to_string(idNoOf(index))).position();
}

int countNamed(Match& match, std::string_view prefix) {
    int count = 0;
    for (int i = 0; i < kBoardCells; ++i) {
        if (match.object(std::string(prefix) + std::to_string(idNoOf(i))).isActiveInHierarchy())
            ++count;
    }
    return count;
}

ObjectHandle chipOf(PlayerScript& s, const std::string& player) {
    return player == "player1" ? s.coin1 : player == "player2" ? s.coin2 : s.coin3;
}

bool isShown(const Match& match, const std::string& name) {
    return match.object(name).isActiveInHierarchy();
}

TEST(MatchMarks, EveryPlayersLastMoveStaysRingedUntilThatPlayerMovesAgain) {
    Match match({.players = "3", .difficulty = "easy"});
    PlayerScript& s = match.script();
    s.setupHand("player1", {1, 12, 23, 5, 8});  // d6 on cells 1 and 34
    EXPECT_FALSE(isShown(match, "lastMove1"));
    ASSERT_TRUE(match.tap("card1"));
    ASSERT_TRUE(match.tapCell(1));
    EXPECT_TRUE(isShown(match, "lastMove1"));
    EXPECT_EQ(match.object("lastMove1").position(), cellAt(match, 1));
    EXPECT_EQ(match.object("lastMove1").image(), "Extra/ring_" + s.coin1.imageName());

    // The card lands on the pile, which says who played it.
    ASSERT_TRUE(match.runUntil([&] { return !s.state.startCardAnimation; }));
    EXPECT_EQ(match.object("pileOwnerText").text(), "YOU");

    // Both opponents move; each ring sits on a chip of its own player.
    ASSERT_TRUE(match.runUntil([&] { return match.humanToMove(); }));
    for (int p : {2, 3}) {
        const std::string player = "player" + std::to_string(p);
        const int cell = s.marks.lastMove[p - 1];
        ASSERT_TRUE(isBoardCell(cell)) << player;
        EXPECT_EQ(match.owner(cell), player);
        EXPECT_EQ(match.object("lastMove" + std::to_string(p)).position(), cellAt(match, cell));
        EXPECT_EQ(match.object("lastMove" + std::to_string(p)).image(),
                  "Extra/ring_" + chipOf(s, player).imageName());
    }
    EXPECT_EQ(match.object("pileOwnerText").text(), "PLAYER 3");
    EXPECT_EQ(match.object("lastMove1").position(), cellAt(match, 1));
}

TEST(MatchMarks, TheTurnFrameMovesOnlyWhenTheTurnPassesAndTheCueGreetsTheHuman) {
    Match match({.players = "2", .difficulty = "easy"});
    PlayerScript& s = match.script();
    match.frames(1);
    EXPECT_TRUE(isShown(match, "p1TurnFrame"));
    EXPECT_TRUE(isShown(match, "yourTurnCue"));
    match.frames(120);
    EXPECT_FALSE(isShown(match, "yourTurnCue"));

    s.setupHand("player1", {1, 12, 23, 5, 8});
    ASSERT_TRUE(match.tap("card1"));
    ASSERT_TRUE(match.tapCell(1));
    // While the move's change timer runs the turn is still the human's, and so is the frame.
    match.frames(60);
    ASSERT_EQ(s.state.currentPlayer, rules::Player::One);
    EXPECT_TRUE(isShown(match, "p1TurnFrame"));
    EXPECT_FALSE(isShown(match, "p2TurnFrame"));
    ASSERT_TRUE(match.runUntil([&] { return s.state.currentPlayer == rules::Player::Two; }));
    match.frames(1);
    EXPECT_FALSE(isShown(match, "p1TurnFrame"));
    EXPECT_TRUE(isShown(match, "p2TurnFrame"));
    EXPECT_TRUE(isShown(match, "p2TurnLabel"));
    ASSERT_TRUE(match.runUntil([&] { return s.state.currentPlayer == rules::Player::One; }));
    match.frames(1);
    EXPECT_TRUE(isShown(match, "p1TurnFrame"));
    EXPECT_TRUE(isShown(match, "yourTurnCue"));
}

// The selected card's cells: a table of cards and the marks they make.
TEST(MatchMarks, SelectedCardsLightTheirCellsJacksAndCornersIncluded) {
    Match match({.players = "2"});
    PlayerScript& s = match.script();
    s.setupChip(22, "player2", "R");
    s.setupChip(55, "player2", "R");
    s.setupChip(66, "player2", "S");  // in a finished line: no one-eyed Jack takes it
    s.setupChip(44, "player1", "R");
    s.setupChip(9, "player2", "R");               // a taken corner
    s.setupHand("player1", {104, 100, 0, 1, 8});  // j2, j1, corner, d6, da
    const int freeCells = kBoardCells - 5;
    struct Case {
        std::string slot;
        int lights, rings, targets;
    } cases[] = {
        {"card1", freeCells, freeCells, 0},  // two-eyed Jack: every free cell
        {"card2", 0, 0, 3},                  // one-eyed Jack: player2's plain chips, corner too
        {"card3", 0, 3, 0},                  // corner card: the three free corners
        {"card4", 0, 2, 0},                  // d6: its two free cells
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(match.tap(c.slot));
        EXPECT_EQ(countNamed(match, "light_"), c.lights) << c.slot;
        EXPECT_EQ(countNamed(match, "ring_"), c.rings) << c.slot;
        EXPECT_EQ(countNamed(match, "target_"), c.targets) << c.slot;
    }
    // A Jack's lights are copies above the cells: the cells themselves keep their tints.
    ASSERT_TRUE(match.tap("card1"));
    for (int i = 0; i < kBoardCells; ++i)
        EXPECT_EQ(match.object(std::to_string(idNoOf(i))).tint(), kWhite) << i;
    EXPECT_EQ(match.object("light_" + std::to_string(idNoOf(1))).tint(), kHighlightTint);
    ASSERT_TRUE(match.tap("card2"));
    EXPECT_TRUE(isShown(match, "target_" + std::to_string(idNoOf(22))));
    EXPECT_TRUE(isShown(match, "target_" + std::to_string(idNoOf(55))));
    EXPECT_FALSE(isShown(match, "target_" + std::to_string(idNoOf(66))));
    // A refused one-eyed Jack tap keeps the card selected, and its marks with it.
    ASSERT_TRUE(match.tapCell(44));
    EXPECT_EQ(countNamed(match, "target_"), 3);
    // The move clears them.
    ASSERT_TRUE(match.tapCell(22));
    EXPECT_TRUE(s.state.p1Played);
    EXPECT_EQ(countNamed(match, "target_"), 0);
}

TEST(MatchMarks, ARemovedChipLeavesABriefGhostAndItsCellIsTheMoversLastMove) {
    Match match({.players = "2"});
    PlayerScript& s = match.script();
    s.setupChip(22, "player2", "R");
    const std::string picture = match.object("coin_22").image();
    s.setupHand("player1", {100, 1, 12, 23, 5});
    ASSERT_TRUE(match.tap("card1"));
    ASSERT_TRUE(match.tapCell(22));
    ASSERT_FALSE(match.object("coin_22").valid());
    EXPECT_TRUE(isShown(match, "removedGhost"));
    EXPECT_EQ(match.object("removedGhost").image(), picture);
    EXPECT_EQ(match.object("lastMove1").position(), cellAt(match, 22));
    match.frames(static_cast<int>(kGhostTime * 60) + 2);
    EXPECT_FALSE(isShown(match, "removedGhost"));
}

TEST(MatchMarks, EveryPanelWearsItsPlayersChipAndANameWhenItHasNone) {
    struct Case {
        std::string random;
        int chip;
    } cases[] = {{"N", 1}, {"N", 4}, {"Y", 3}};
    for (const Case& c : cases) {
        Match match({.players = "3", .random = c.random, .selectedChip = c.chip});
        PlayerScript& s = match.script();
        for (int p = 1; p <= 3; ++p) {
            EXPECT_EQ(match.object("p" + std::to_string(p) + "Legend").image(),
                      chipOf(s, "player" + std::to_string(p)).image())
                << c.random << c.chip << " player" << p;
        }
        EXPECT_NE(match.object("p1Legend").image(), match.object("p2Legend").image());
        // Outside random mode the opponents' own labels are hidden, so the panels get names.
        EXPECT_EQ(isShown(match, "p2Name"), c.random == "N");
        EXPECT_TRUE(isShown(match, "p3Name"));
    }
}

TEST(MatchMarks, TheDealFliesInAndTheCornerHintComesTheFirstTimeOnly) {
    Match match({.players = "2"});
    PlayerScript& s = match.script();
    match.frames(3);
    EXPECT_TRUE(isShown(match, "dealCard1"));
    EXPECT_TRUE(isShown(match, "dealGap5"));
    match.frames(60);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(isShown(match, "dealCard" + std::to_string(k)));
        EXPECT_FALSE(isShown(match, "dealGap" + std::to_string(k)));
        EXPECT_TRUE(isShown(match, "card" + std::to_string(k)));
    }
    const bool heldCorner = isShown(match, "cornerHint");
    s.setupHand("player1", {0, 1, 12, 23, 5});
    match.frames(1);
    EXPECT_TRUE(isShown(match, "cornerHint")) << heldCorner;
    match.frames(static_cast<int>(kCornerHintTime * 60) + 2);
    EXPECT_FALSE(isShown(match, "cornerHint"));
    s.setupHand("player1", {9, 1, 12, 23, 5});
    match.frames(2);
    EXPECT_FALSE(isShown(match, "cornerHint"));
}

// The human completes two rows: each banner names its owner, and the final board keeps both
// lines ringed while the result panel can be put aside and brought back.
TEST(MatchMarks, SequencesNameTheirOwnerAndTheFinalBoardKeepsTheWinningLines) {
    Match match({.players = "2", .difficulty = "easy"});
    PlayerScript& s = match.script();
    for (int i : {11, 12, 13, 14, 31, 32, 33, 34}) s.setupChip(i, "player1", "R");
    s.setupHand("player1", {15, 35, 1, 12, 23});
    ASSERT_TRUE(match.tap("card1"));
    ASSERT_TRUE(match.tapCell(15));
    match.frames(2);
    ASSERT_TRUE(s.state.seqTimer.running);
    EXPECT_EQ(match.object("seqOwnerText").text(), "YOUR SEQUENCE!");
    EXPECT_TRUE(isShown(match, "seqCheer"));
    ASSERT_TRUE(match.runUntil([&] { return match.humanToMove(); }));
    ASSERT_EQ(s.state.seqP1, 1);
    ASSERT_EQ(match.status(35), "Y");
    s.setupHand("player1", {35, 1, 12, 23, 5});
    ASSERT_TRUE(match.tap("card1"));
    ASSERT_TRUE(match.tapCell(35));
    ASSERT_TRUE(match.runUntil([&] { return match.decided(); }));
    match.frames(1);
    ASSERT_EQ(s.state.winner, rules::MatchResult::PlayerOneWon);
    EXPECT_EQ(countNamed(match, "winLine_"), 10);
    EXPECT_FALSE(isShown(match, "p1TurnFrame"));
    EXPECT_FALSE(isShown(match, "p2TurnFrame"));

    ASSERT_TRUE(isShown(match, "winnerAnim"));
    ASSERT_TRUE(match.tap("viewBoardWon"));
    EXPECT_FALSE(isShown(match, "winnerAnim"));
    EXPECT_TRUE(isShown(match, "showResult"));
    ASSERT_TRUE(match.tap("showResult"));
    EXPECT_TRUE(isShown(match, "winnerAnim"));
    EXPECT_FALSE(isShown(match, "showResult"));
}

TEST(MatchMarks, AnOpponentsSequenceGetsAQuietBannerWithItsName) {
    Match match({.players = "2"});
    PlayerScript& s = match.script();
    for (int i : {50, 51, 52, 53, 54}) s.setupChip(i, "player2", "R");
    s.seqAnimation(rules::Player::Two, 50, 5, 1, kNone, 0, 0);
    match.frames(1);
    EXPECT_EQ(match.object("seqOwnerText").text(), "SEQUENCE FOR PLAYER 2");
    EXPECT_EQ(match.object("seqOwnerChip").image(), s.coin2.image());
    EXPECT_FALSE(isShown(match, "seqCheer"));
}

}  // namespace
}  // namespace jl::test

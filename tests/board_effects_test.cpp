// Board effects: the sequence animation marking its cells, and the computer's Jacks and board
// cards on the screen (flights, bursts, the pile).
#include <gtest/gtest.h>

#include "match_fixture.h"

namespace jl {
namespace {

using test::Match;

int countNamed(Match& match, const std::string& prefix) {
    int found = 0;
    match.host.scene()->forEachInOrder([&](ObjectId, const SceneObject& object) {
        if (object.name.starts_with(prefix)) ++found;
    });
    return found;
}

// A line of five of "player2": counted and "S" at the check, then five overlay chips turning
// into sequence chips show it.
TEST(BoardEffects, SequenceAnimationShowsTheCheckedLine) {
    Match match;
    PlayerScript& s = match.script();
    for (int cell : {23, 33, 43, 53, 63}) s.setupChip(cell, "player2", "R");
    s.state.currentPlayer = rules::Player::Two;
    s.sequenceCheck(rules::Player::Two);
    EXPECT_EQ(s.state.seqP2, 1);
    for (int cell : {23, 33, 43, 53, 63}) EXPECT_EQ(match.status(cell), "S") << cell;
    EXPECT_FALSE(s.state.seqTimer.running);  // the show waits for the turn's change timer
    s.showMoveSequences();
    EXPECT_EQ(s.state.seqCheckPlayer, rules::Player::Two);
    EXPECT_EQ(s.state.seqCount, 6);
    EXPECT_EQ((std::vector<int>{s.state.seqAnim1, s.state.seqAnim2, s.state.seqAnim3, s.state.seqAnim4, s.state.seqAnim5}),
              (std::vector<int>{23, 33, 43, 53, 63}));
    EXPECT_TRUE(match.object("seqCanvas").isShown());
    EXPECT_TRUE(match.object("seqConfetti").isShown());
    // The first step comes 0.95 s after the find.
    ASSERT_TRUE(match.runUntil([&] { return s.state.destroyCoinsCount == 1; }, 120));
    EXPECT_NEAR(match.host.time(), 0.97, 0.03);
    EXPECT_TRUE(match.object("s27").isShown());  // idNo of cell 23
    ObjectHandle overlayChip = match.object("scoin_0");
    EXPECT_EQ(overlayChip.image(), "Coins/blueCoin");
    EXPECT_EQ(overlayChip.parent(), match.object("sAllCoins"));
    EXPECT_EQ(match.object("coin_23").image(), "Coins/blueCoin_seq");
    EXPECT_TRUE(match.object("seqCanvas").isSoundPlaying());
    ASSERT_TRUE(match.runUntil([&] { return !s.state.particleTimer.running; }, 60));
    EXPECT_EQ(overlayChip.image(), "Coins/blueCoin_seq");
    EXPECT_EQ(s.state.particleTimer.remaining, 0.4f);
    EXPECT_EQ(match.status(23), "S");
    ASSERT_TRUE(match.runUntil([&] { return !s.state.seqTimer.running; }, 600));
    for (int cell : {23, 33, 43, 53, 63}) EXPECT_EQ(match.status(cell), "S") << cell;
    EXPECT_FALSE(match.object("seqCanvas").isShown());
    EXPECT_FALSE(match.object("seqConfetti").isShown());
    EXPECT_FALSE(match.object("s27").isShown());
    EXPECT_EQ(countNamed(match, "scoin_"), 0);
    EXPECT_EQ(countNamed(match, "particle_"), 0);
    EXPECT_FALSE(s.state.seqCheckPlayer);
    EXPECT_EQ(s.state.seqAnim1, kNone);
}

// A row and a corner line found together: both animate side by side and end "S".
TEST(BoardEffects, TwoLinesAtOnceIncludingACornerLine) {
    Match match;
    PlayerScript& s = match.script();
    for (int cell : {0, 1, 2, 3, 10, 20, 30}) s.setupChip(cell, "player1", "R");
    s.sequenceCheck(rules::Player::One);
    EXPECT_EQ(s.state.seqP1, 2);
    for (int cell : {0, 1, 2, 3, 10, 20, 30}) EXPECT_EQ(match.status(cell), "S") << cell;
    s.showMoveSequences();
    ASSERT_TRUE(match.runUntil([&] { return !s.state.seqTimer.running; }, 600));
    for (int cell : {0, 1, 2, 3, 10, 20, 30}) EXPECT_EQ(match.status(cell), "S") << cell;
    EXPECT_EQ(s.state.seqCount, 0);
}

// A new line that reuses a chip of an earlier sequence shows its sequence picture at once.
TEST(BoardEffects, ReusedSequenceChipShowsTheSequencePictureAtOnce) {
    Match match;
    PlayerScript& s = match.script();
    s.setupChip(40, "player1", "S");
    for (int cell : {41, 42, 43, 44}) s.setupChip(cell, "player1", "R");
    s.sequenceCheck(rules::Player::One);
    s.showMoveSequences();
    ASSERT_TRUE(match.runUntil([&] { return s.state.destroyCoinsCount == 1; }, 120));
    EXPECT_EQ(match.object("scoin_0").image(), "Coins/greenCoin_seq");
    match.frames(60);
    EXPECT_EQ(match.object("scoin_1").image(), "Coins/greenCoin");
}

// Two-eyed: 2 s of Jack animation, then the chip flies to its cell, and the pile shows "j2".
TEST(BoardEffects, ComputerTwoEyedJack) {
    Match match;
    PlayerScript& s = match.script();
    for (int cell : {20, 21, 22, 23}) s.setupChip(cell, "player2", "R");
    s.setupHand("player2", {104, kNone, kNone, kNone, kNone});
    s.setupTurn("player2");
    ASSERT_TRUE(match.runUntil([&] { return s.state.jackTimer.running; }, 120));
    EXPECT_EQ(match.owner(24), "player2");
    EXPECT_EQ(match.status(104), "R");
    EXPECT_EQ(match.object("jackAnimCard").image(), "Cards/j2");
    ObjectHandle chip = match.object("coin_24");
    ASSERT_TRUE(chip);
    const Vec3 start = chip.position();
    EXPECT_EQ(start, match.object("coinObject").position());
    EXPECT_NE(s.state.handCards[5], 104);  // replaced by the draw
    match.frames(1);
    EXPECT_TRUE(match.object("jackAnimObject").isShown());
    match.frames(60);
    EXPECT_EQ(chip.position(), start);  // waits for the animation
    ASSERT_TRUE(match.runUntil([&] { return s.state.coinAnimationOn; }, 120));
    EXPECT_FALSE(match.object("jackAnimObject").isShown());
    EXPECT_EQ(match.object("cardTarget").image(), "Cards/j2");
    EXPECT_TRUE(s.state.changeTimer.running);
    ASSERT_TRUE(match.runUntil([&] { return !s.state.coinAnimationOn; }, 240));
    EXPECT_EQ(chip.position(), (match.object("28").position() + Vec3{-0.8f, -1.8f, 0}));
}

// One-eyed: the "coin_555" chip flies to the target, both vanish with a burst and the removal
// sound, and the burst goes at the next turn change.
TEST(BoardEffects, ComputerOneEyedJack) {
    Match match;
    PlayerScript& s = match.script();
    for (int cell : {40, 41, 42, 43}) s.setupChip(cell, "player1", "R");
    s.setupHand("player2", {100, kNone, kNone, kNone, kNone});
    match.platform.random.queue(std::vector<int>(8, 0));  // the target's refinement draw
    s.setupTurn("player2");
    ASSERT_TRUE(match.runUntil([&] { return s.state.jackTimer.running; }, 120));
    const int target = s.state.jackCardDestroyNumber;
    ASSERT_TRUE(target >= 40 && target <= 43) << target;
    EXPECT_EQ(match.status(target), "Y");
    ObjectHandle flying = match.object("coin_555");
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying.scale(), (Vec3{1.2f, 1.2f, 1.2f}));
    EXPECT_EQ(match.object("jackAnimCard").image(), "Cards/j1");
    ASSERT_TRUE(match.runUntil([&] { return match.object("particle_555").valid(); }, 60 * 6));
    EXPECT_FALSE(flying);
    EXPECT_FALSE(match.object("coin_" + std::to_string(target)));
    EXPECT_EQ(s.state.jackCardDestroyNumber, kNone);
    EXPECT_TRUE(match.object("particle_555").get()->particlesPlaying);
    EXPECT_EQ(match.platform.sound.played.back(), "removal");
    ASSERT_TRUE(
        match.runUntil([&] { return s.state.currentPlayer == rules::Player::One; }, 60 * 3));
    EXPECT_FALSE(match.object("particle_555"));
    EXPECT_FALSE(s.ps.valid());
}

// A computer's board card: its chip flies from the template to the cell, the card to the pile.
TEST(BoardEffects, ComputerBoardCardFliesToItsCell) {
    Match match;
    PlayerScript& s = match.script();
    s.setupHand("player2", {44, kNone, kNone, kNone, kNone});
    s.setupTurn("player2");
    ASSERT_TRUE(match.runUntil([&] { return s.state.coinAnimationOn; }, 120));
    EXPECT_EQ(match.owner(44), "player2");
    EXPECT_EQ(match.object("card_animation").image(), "Cards/d5");
    ASSERT_TRUE(match.runUntil([&] { return !s.state.coinAnimationOn && !s.state.startCardAnimation; }, 300));
    EXPECT_EQ(match.object("coin_44").position(),
              (match.object("52").position() + Vec3{-0.8f, -1.8f, 0}));
    EXPECT_TRUE(match.object("centerCards").isShown());
    EXPECT_EQ(match.object("cardTarget").image(), "Cards/d5");
    EXPECT_FALSE(match.object("card_animation"));
}

}  // namespace
}  // namespace jl

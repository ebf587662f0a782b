// The standard match's hint and undo: the expert's advice for the human's hand, ringed until the
// human plays; taking back the human's last move with the replies after it, turn by turn to the
// match's start, the screen showing exactly the match put back; and where neither is offered.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "game/MatchSnapshot.h"
#include "level_fixture.h"
#include "match_fixture.h"
#include "platform/MatchSave.h"
#include "tutorial_fixture.h"

namespace jl::test {
namespace {

// The human may use the controls now: the match is at rest on the human's turn.
bool assistReady(Match& m) {
    return m.script().assistReady();
}

void waitForHumanAtRest(Match& m) {
    ASSERT_TRUE(m.runUntil([&] { return m.decided() || assistReady(m); }));
    ASSERT_FALSE(m.decided());
}

// ---- Hints ----

struct HintCase {
    const char* situation;
    std::vector<int> humanChips, computerChips, computerSequenceCells;
    std::array<int, 5> hand;
    std::set<std::string> expected;    // the hint's field: one of these
    std::set<std::string> ruledOut{};  // ... or, when none is expected, none of these
};

// Each position is set up on the human's first turn; the hint is the one move that matters.
const HintCase kHintCases[] = {
    // Two rows of four with the gap between them on hq (cell 14): the hand's third card wins.
    {"the fifth chip of two lines wins at once",
     {10, 11, 12, 13, 15, 16, 17, 18},
     {},
     {},
     {1, 2, 14, 3, 4},
     {"card=3 cell=14"}},
    // The computer, one sequence up, has four in row 4 (42 to 45) closed at 41 by the human: d9
    // on cell 46 stops its second (the other d9, cell 4's, may be in its hand)...
    {"the computer's four is blocked",
     {41},
     {42, 43, 44, 45},
     {81, 82, 83, 84, 85},
     {8, 17, 46, 58, 27},
     {"card=3 cell=46"}},
    // ...which the hint asks for because of the four: without it, that cell is nothing special.
    {"with no four the same hand plays elsewhere",
     {41},
     {},
     {},
     {8, 17, 46, 58, 27},
     {},
     {"card=3 cell=46"}},
    // The same four, but no card of the hand takes cell 45: the one-eyed Jack takes one of the
    // four chips away, and the hint names the chip's cell.
    {"a one-eyed Jack breaks the computer's four",
     {40},
     {41, 42, 43, 44},
     {81, 82, 83, 84, 85},
     {8, 17, 100, 52, 26},
     {"card=3 cell=41", "card=3 cell=42", "card=3 cell=43", "card=3 cell=44"}},
    // Both cells of d6 (1 and 34) are taken and nothing wins: the dead card is the one to swap.
    {"a dead card is pointed at for its exchange",
     {},
     {1, 34},
     {},
     {17, 1, 8, 52, 98},
     {"card=2 cell=555"}},
};

TEST(Hint, PointsAtTheMoveThatMatters) {
    for (const HintCase& c : kHintCases) {
        SCOPED_TRACE(c.situation);
        Match m;
        waitForHumanAtRest(m);
        PlayerScript& s = m.script();
        for (int cell : c.humanChips) s.setupChip(cell, "player1", "R");
        for (int cell : c.computerChips) s.setupChip(cell, "player2", "R");
        for (int cell : c.computerSequenceCells) s.setupChip(cell, "player2", "S");
        if (!c.computerSequenceCells.empty()) s.state.seqP2 = 1;
        s.setupHand("player1", c.hand);
        m.frames(1);
        ASSERT_EQ(m.field("hint"), "none");
        const std::uint64_t draws = m.platform.random.draws();
        ASSERT_TRUE(m.tap("hintButton"));
        const std::string hint = m.field("hint");
        if (c.expected.empty())
            EXPECT_FALSE(hint == "none" || c.ruledOut.count(hint)) << hint;
        else
            EXPECT_TRUE(c.expected.count(hint)) << hint;
        // The advice draws nothing from the match's random source, and asking again gives the
        // same advice.
        EXPECT_EQ(m.platform.random.draws(), draws);
        m.frames(1);
        ASSERT_TRUE(m.tap("hintButton"));
        EXPECT_EQ(m.field("hint"), hint);
        // The rings: round on the cell (none for an exchange), a frame on the card.
        const int slot = hint[5] - '1';
        EXPECT_TRUE(m.object("hintCardRing").isActiveInHierarchy());
        EXPECT_EQ(m.object("hintCardRing").position(),
                  m.object("card" + std::to_string(slot + 1)).position());
        const bool exchange = hint.ends_with("555");
        EXPECT_EQ(m.object("hintCellRing").isActiveInHierarchy(), !exchange);
    }
}

// The human plays the hinted move: the rings go, and the hint stays gone through the
// computer's turn; the next turn starts without one.
TEST(Hint, GoesOnceTheHumanHasPlayed) {
    Match m;
    waitForHumanAtRest(m);
    ASSERT_TRUE(m.tap("hintButton"));
    ASSERT_NE(m.field("hint"), "none");
    ASSERT_TRUE(m.playHumanTurnByTaps());
    m.frames(1);
    EXPECT_EQ(m.field("hint"), "none");
    EXPECT_FALSE(m.object("hintCellRing").isActiveInHierarchy());
    EXPECT_FALSE(m.object("hintCardRing").isActiveInHierarchy());
    // Asked while the computer has the turn: refused, and said so.
    ASSERT_TRUE(m.runUntil([&] { return m.script().state.currentPlayer == rules::Player::Two; }));
    EXPECT_EQ(m.object("hintButton").image(), "Extra/buttonGrey");
    ASSERT_TRUE(m.tap("hintButton"));
    EXPECT_EQ(m.field("hint"), "none");
    EXPECT_TRUE(m.object("assistNote").isActiveInHierarchy());
    EXPECT_EQ(m.object("assistNote").text(), "Hints come on your turn");
    waitForHumanAtRest(m);
    EXPECT_EQ(m.field("hint"), "none");
    EXPECT_EQ(m.object("hintButton").image(), "Extra/buttonBlue");
}

// A coin match, a level and the tutorial have neither control.
TEST(Hint, NeitherControlOutsideTheStandardMatch) {
    {
        Match coin({.random = "Y", .coins = 5000});
        coin.frames(30);
        EXPECT_FALSE(coin.object("hintButton").isActiveInHierarchy());
        EXPECT_FALSE(coin.object("undoButton").isActiveInHierarchy());
        EXPECT_FALSE(coin.tap("hintButton"));
        EXPECT_FALSE(coin.tap("undoButton"));
        EXPECT_EQ(coin.field("hint"), "none");
    }
    {
        LevelMatch level;
        level.host.frame(kFrame);
        EXPECT_FALSE(level.object("hintButton").valid());
        EXPECT_FALSE(level.object("undoButton").valid());
    }
    {
        Tutorial tutorial;
        tutorial.frames(2);
        EXPECT_FALSE(tutorial.object("hintButton").valid());
        EXPECT_FALSE(tutorial.object("undoButton").valid());
    }
    Match standard;
    standard.frames(2);
    EXPECT_TRUE(standard.object("hintButton").isActiveInHierarchy());
    EXPECT_TRUE(standard.object("undoButton").isActiveInHierarchy());
}

// ---- Undo ----

// Where every card is: in a hand slot, on the board (a chip, or a Jack played), or undrawn (free
// and in no hand). A card that is none of these, or two of them, is lost.
std::map<int, std::string> cardLedger(Match& m) {
    std::map<int, std::string> where;
    const PlayerScript& s = m.script();
    for (int record = 0; record < kCatalogueSize; ++record) {
        std::vector<std::string> places;
        for (int slot = 0; slot < static_cast<int>(s.state.handCards.size()); ++slot) {
            if (s.state.handCards[slot] == record) places.push_back("slot " + std::to_string(slot));
        }
        const bool free = m.status(record) == "Y";
        if (places.empty() && free) places.push_back("undrawn");
        if (!free && places.empty()) places.push_back("board " + m.owner(record));
        if (!free && !places.empty() && places.front().starts_with("slot"))
            places.push_back("also on the board");
        std::string joined;
        for (const std::string& p : places) joined += (joined.empty() ? "" : ", ") + p;
        where[record] = joined;
    }
    return where;
}

// What the screen shows, object by object (as the resume test sees it): everything drawn with
// its picture, text, tint and place, but the moment's motion, the passing corner tip and the
// controls' own line.
std::multiset<std::string> screenShown(Match& m) {
    std::multiset<std::string> shown;
    const Scene& scene = *m.host.scene();
    auto rounded = [](float v) { return std::to_string(std::lround(v * 100)); };
    scene.forEachInOrder([&](ObjectId id, const SceneObject& o) {
        if (o.destroyed || !scene.isActiveInHierarchy(id) || (o.image.empty() && !o.text)) return;
        if (o.name.starts_with("dealCard") || o.name.starts_with("dealGap") ||
            o.name == "card_animation" || o.particles || o.name == "assistNote" ||
            o.name.starts_with("cornerHint"))
            return;
        shown.insert(o.name + " image=" + o.image + " text=" + o.text.value_or("-") +
                     " tint=" + rounded(o.tint.a) + " at=" + rounded(o.position.x) + "," +
                     rounded(o.position.y) + " scale=" + rounded(o.scale.x));
    });
    return shown;
}

// The match a snapshot holds, for comparing turns: without the mark of an undo, and without the
// corner card's tip, which once given stays given whatever is taken back.
std::string turnText(MatchSnapshot s) {
    s.undoUsed = false;
    s.cornerHintGiven = false;
    return snapshotText(s);
}

struct TurnRecord {
    std::string snapshot;
    std::map<int, std::string> ledger;
    std::multiset<std::string> screen;
    int usedCards = 0;
};

TurnRecord recordTurn(Match& m) {
    // The turn's cue has gone: it belongs to the turn's first moment only.
    m.frames(100);
    return {turnText(m.script().snapshot()), cardLedger(m), screenShown(m),
            m.script().state.usedCards};
}

void expectTurnPutBack(Match& m, const TurnRecord& turn) {
    const PlayerScript& s = m.script();
    EXPECT_TRUE(s.snapshot().undoUsed);
    EXPECT_EQ(turnText(s.snapshot()), turn.snapshot);
    EXPECT_EQ(cardLedger(m), turn.ledger);
    EXPECT_EQ(s.state.usedCards, turn.usedCards);
    EXPECT_EQ(s.state.currentPlayer, rules::Player::One);
    EXPECT_FALSE(s.state.p1Played);
    EXPECT_TRUE(m.humanToMove());
    m.frames(1);
    const std::multiset<std::string> screen = screenShown(m);
    for (const std::string& line : turn.screen)
        if (!screen.count(line)) ADD_FAILURE() << "gone or changed: " << line;
    for (const std::string& line : screen)
        if (!turn.screen.count(line)) ADD_FAILURE() << "new: " << line;
}

// Three turns of the human's with the computers' replies, taken back one by one to the match's
// start: each undo puts back the match and the screen of the turn before, cards, counts and
// turn exactly; at the start there is nothing left to undo. Against two computers and against
// one, where the human's moves reach a one-eyed Jack or a sequence as they come.
TEST(Undo, TakesTurnsBackOneByOneToTheStart) {
    for (const char* players : {"2", "3"}) {
        SCOPED_TRACE(std::string(players) + " players");
        Match m({.players = players, .difficulty = "hard", .seed = 21});
        std::vector<TurnRecord> turns;
        waitForHumanAtRest(m);
        EXPECT_EQ(m.object("undoButton").image(), "Extra/buttonGrey");
        for (int turn = 0; turn < 3; ++turn) {
            turns.push_back(recordTurn(m));
            ASSERT_TRUE(m.playHumanTurnByTaps());
            waitForHumanAtRest(m);
        }
        EXPECT_EQ(m.object("undoButton").image(), "Extra/buttonOrange");
        for (int back = 2; back >= 0; --back) {
            SCOPED_TRACE("back to turn " + std::to_string(back));
            ASSERT_TRUE(m.tap("undoButton"));
            expectTurnPutBack(m, turns[back]);
        }
        EXPECT_EQ(m.object("undoButton").image(), "Extra/buttonGrey");
        const std::string start = snapshotText(m.script().snapshot());
        ASSERT_TRUE(m.tap("undoButton"));
        EXPECT_EQ(snapshotText(m.script().snapshot()), start);
        EXPECT_EQ(m.object("assistNote").text(), "Nothing to undo yet");
        // The match plays on from there.
        ASSERT_TRUE(m.playHumanTurnByTaps());
        waitForHumanAtRest(m);
        EXPECT_GT(m.script().state.usedCards, turns[0].usedCards);
    }
}

// Whole matches with moves taken back now and then, one or two turns at a time: each undo puts
// back exactly the match the human had at that turn's start, however the match went since (Jacks,
// sequences, exchanges, draws), and the match still plays to its end.
TEST(Undo, WholeMatchesWithUndosPutBackEachTurnExactly) {
    struct Case {
        const char* players;
        const char* difficulty;
        std::uint64_t seed;
    };
    for (const Case& c : {Case{"2", "hard", 3}, Case{"3", "hard", 9}, Case{"2", "medium", 14}}) {
        SCOPED_TRACE(std::string(c.players) + " players, seed " + std::to_string(c.seed));
        Match m({.players = c.players, .difficulty = c.difficulty, .seed = c.seed});
        std::map<int, std::string> turnStarts;  // by the turn change that began the turn
        int humanTurns = 0, undos = 0;
        for (int frame = 0; frame < 60 * 60 * 40 && !m.decided(); ++frame) {
            if (!assistReady(m)) {
                m.frames(1);
                continue;
            }
            PlayerScript& s = m.script();
            turnStarts[s.state.usedCards] = turnText(s.snapshot());
            if (++humanTurns % 4 == 0 && s.canUndo()) {
                for (int back = 0; back < 1 + humanTurns % 3 && s.canUndo(); ++back) {
                    ASSERT_TRUE(m.tap("undoButton"));
                    ++undos;
                    ASSERT_TRUE(turnStarts.count(s.state.usedCards));
                    ASSERT_EQ(turnText(s.snapshot()), turnStarts[s.state.usedCards]);
                    // The turns after it are played again from here, with other draws.
                    turnStarts.erase(turnStarts.upper_bound(s.state.usedCards), turnStarts.end());
                }
            }
            ASSERT_TRUE(m.playHumanTurnByTaps() || m.decided() || s.state.p1Played);
            m.frames(1);
        }
        EXPECT_TRUE(m.decided());
        EXPECT_GT(undos, 5);
    }
}

// The card the human played was its own cell's record: taken back, it is in the hand again and
// the cell free, no card lost on the way.
TEST(Undo, PutsThePlayedCardBackInTheHand) {
    Match m;
    waitForHumanAtRest(m);
    PlayerScript& s = m.script();
    // hq on cell 14 and its other cell 92; the first slot holds cell 14's record.
    s.setupHand("player1", {14, 1, 2, 3, 4});
    m.frames(1);
    const std::map<int, std::string> ledger = cardLedger(m);
    // The set-up hand is this turn's as far as undo knows: keep it as the turn's start.
    s.assist.turns.back() = s.keptTurn();
    const TurnRecord before = recordTurn(m);
    ASSERT_TRUE(m.tap("card1"));
    ASSERT_TRUE(m.tapCell(14));
    ASSERT_EQ(m.status(14), "R");
    waitForHumanAtRest(m);
    ASSERT_TRUE(m.tap("undoButton"));
    EXPECT_EQ(cardLedger(m), ledger);
    EXPECT_EQ(m.status(14), "Y");
    EXPECT_EQ(s.state.handCards[0], 14);
    expectTurnPutBack(m, before);
}

// While the human's move is shown, while the computer thinks and while its chip flies, undo is
// refused: the control looks idle, a tap changes nothing and the line says why.
TEST(Undo, RefusedOutsideTheHumansTurnAtRest) {
    Match m;
    waitForHumanAtRest(m);
    ASSERT_TRUE(m.playHumanTurnByTaps());
    waitForHumanAtRest(m);
    ASSERT_TRUE(m.playHumanTurnByTaps());
    int refusals = 0;
    for (int frame = 0; frame < 60 * 10 && !assistReady(m); ++frame) {
        if (frame % 20 == 0) {
            m.frames(1);
            EXPECT_EQ(m.object("undoButton").image(), "Extra/buttonGrey");
            const std::string before = snapshotText(m.script().snapshot());
            const bool thinking = m.script().state.thinkTimer.running;
            ASSERT_TRUE(m.tap("undoButton"));
            EXPECT_EQ(snapshotText(m.script().snapshot()), before);
            EXPECT_EQ(m.script().state.thinkTimer.running, thinking);
            EXPECT_EQ(m.object("assistNote").text(), "Undo works on your turn");
            EXPECT_FALSE(m.script().assist.undoUsed);
            ++refusals;
        }
        m.frames(1);
    }
    EXPECT_GT(refusals, 3);
    ASSERT_TRUE(assistReady(m));
    EXPECT_EQ(m.object("undoButton").image(), "Extra/buttonOrange");
}

// A match with a move taken back keeps its result out of the statistics, and says so beside
// the controls and on the end panel; the save written after the undo is the match put back.
TEST(Undo, MatchWithAnUndoIsNotCounted) {
    MemoryMatchSave save;
    Match m;
    m.platform.services.matchSave = &save;
    waitForHumanAtRest(m);
    ASSERT_TRUE(m.playHumanTurnByTaps());
    waitForHumanAtRest(m);
    ASSERT_TRUE(m.tap("undoButton"));
    ASSERT_TRUE(save.current());
    std::string fault;
    const std::optional<MatchSnapshot> saved = readSnapshot(*save.current(), fault);
    ASSERT_TRUE(saved) << fault;
    EXPECT_TRUE(saved->undoUsed);
    MatchSnapshot now = m.script().snapshot();
    EXPECT_EQ(snapshotText(*saved), snapshotText(now));
    m.frames(200);
    EXPECT_TRUE(m.object("assistNote").isActiveInHierarchy());
    EXPECT_EQ(m.object("assistNote").text(), "Undo used: not counted");

    // The human wins at once (two rows of four with the gap on hq, cell 14).
    PlayerScript& s = m.script();
    for (int cell : {10, 11, 12, 13, 15, 16, 17, 18}) s.setupChip(cell, "player1", "R");
    s.setupFree(14);
    s.setupHand("player1", {14, 1, 2, 3, 4});
    ASSERT_TRUE(m.tap("card1"));
    ASSERT_TRUE(m.tapCell(14));
    ASSERT_TRUE(m.runUntil([&] { return m.decided(); }));
    EXPECT_EQ(s.state.winner, rules::MatchResult::PlayerOneWon);
    const SettingsStore& store = *m.platform.store;
    EXPECT_EQ(store.getInt(keys::kPlayerWonOf, -1), -1);
    EXPECT_EQ(store.getInt(keys::kPlayerSeqOf, -1), -1);
    EXPECT_EQ(m.object("wonStakeText").text(), "Undo used: not in your statistics");
    EXPECT_FALSE(save.current());
}

// The game is closed after an undo and the match continued from the menu: it is still a match
// with a move taken back, and the line says so; it starts with no move to take back.
TEST(Undo, AContinuedMatchKeepsItsUndo) {
    MemorySettingsStore store;
    MemoryMatchSave save;
    store.setString(keys::kDemo, "Yes");
    {
        Match m({.store = &store});
        m.platform.services.matchSave = &save;
        waitForHumanAtRest(m);
        ASSERT_TRUE(m.playHumanTurnByTaps());
        waitForHumanAtRest(m);
        ASSERT_TRUE(m.tap("undoButton"));
    }  // the game is closed
    save.restart();
    HeadlessPlatform platform(5, &store);
    platform.services.matchSave = &save;
    ScreenHost host(platform.services);
    registerScreens(host);
    host.open("MainMenu");
    ASSERT_TRUE(host.tapByName("continueMatch"));
    for (int i = 0; i < 3; ++i) host.frame(kFrame);
    ASSERT_EQ(host.currentScreen(), "MainGame");
    PlayerScript& s = *host.findComponent<PlayerScript>();
    EXPECT_EQ(s.field("undoUsed"), "1");
    EXPECT_EQ(host.scene()->find("assistNote").text(), "Undo used: not counted");
    EXPECT_TRUE(host.scene()->find("assistNote").isActiveInHierarchy());
    EXPECT_FALSE(s.canUndo());
}

}  // namespace
}  // namespace jl::test

// The tutorial match: its script, its gating, its pointers and its end.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>

#include "match_fixture.h"
#include "platform/SeededRandom.h"
#include "tutorial_fixture.h"

namespace jl::test {
namespace {

// Follows the pointers through every turn: the pointed slot, then the pointed cell. Returns
// the number of turns played; stops at the first turn whose pointers lead nowhere.
int followPointers(Tutorial& t, std::string* trace) {
    int turns = 0;
    while (t.waitForHumanTurn()) {
        const auto slot = t.pointedSlot();
        if (!slot) {
            *trace += "no slot pointer at turn " + std::to_string(t.script().demoShowCount);
            return turns;
        }
        t.tap(*slot);
        const auto cell = t.pointedCell();
        if (!cell) {
            *trace += "no cell pointer at turn " + std::to_string(t.script().demoShowCount);
            return turns;
        }
        *trace += *slot + "->" + std::to_string(idNoOf(*cell)) + " ";
        t.tapCell(*cell);
        if (!t.script().state.p1Played) {
            *trace += "refused";
            return turns;
        }
        ++turns;
    }
    return turns;
}

// The pointer objects shown, in a fixed order.
std::string shownPointers(const Tutorial& t) {
    std::string shown;
    for (const char* name : {"demoHandMain", "demoHand1", "demoHand2", "demoHand3", "demoHand4",
                             "demoHand5", "demoHand6", "demoHand7", "bonusCardImage"}) {
        if (t.shown(name)) shown += std::string(shown.empty() ? "" : " ") + name;
    }
    return shown;
}

// Plays the first `turns` turns by the pointers and waits for the next human turn.
void playTurns(Tutorial& t, int turns) {
    t.tap("tutoPlay");
    for (int n = 0; n < turns; ++n) {
        ASSERT_TRUE(t.waitForHumanTurn());
        const auto slot = t.pointedSlot();
        ASSERT_TRUE(slot.has_value());
        t.tap(*slot);
        const auto cell = t.pointedCell();
        ASSERT_TRUE(cell.has_value());
        t.tapCell(*cell);
        ASSERT_TRUE(t.script().state.p1Played);
    }
    ASSERT_TRUE(t.waitForHumanTurn());
}

class WholeTutorial : public ::testing::TestWithParam<std::string> {};

TEST_P(WholeTutorial, FollowingThePointersWinsInTenTurns) {
    TutorialOptions options;
    options.players = GetParam();
    options.coins = 5000;
    options.difficulty = "hard";
    Tutorial t(options);
    EXPECT_TRUE(t.shown("tutorialScreen"));
    ASSERT_TRUE(t.tap("tutoPlay"));
    EXPECT_FALSE(t.shown("tutorialScreen"));
    EXPECT_TRUE(t.shown("introDetail"));

    std::string trace;
    const int turns = followPointers(t, &trace);
    EXPECT_EQ(turns, 10) << trace;
    EXPECT_EQ(t.script().state.winner, rules::MatchResult::PlayerOneWon) << trace;
    EXPECT_EQ(t.script().state.seqP1, 2);
    EXPECT_EQ(t.script().demoShowCount, 10);
    EXPECT_EQ(t.object("winnerText").text(), "YOU WON");
    EXPECT_EQ(t.platform.store->getString(keys::kDemo, ""), "Yes");
    EXPECT_EQ(t.platform.store->getInt(keys::kPlayerCoins, 0), 1000);
    EXPECT_EQ(t.platform.store->getInt(keys::kPlayerWonOf, 0), 1);
    EXPECT_EQ(t.script().state.totalPlayers, 2);
}

// The script holds against one opponent only: a stored third player is not brought in.
INSTANTIATE_TEST_SUITE_P(StoredPlayerCount, WholeTutorial, ::testing::Values("2", "3"));

TEST(TutorialPointers, EveryTurnShowsItsOwnPointers) {
    const char* expected[] = {
        "demoHandMain demoHand1",
        "demoHandMain demoHand2",
        "demoHandMain demoHand3",
        "demoHandMain demoHand4",
        "demoHandMain demoHand5",
        "demoHandMain demoHand1 demoHand6",
        "demoHandMain demoHand2 bonusCardImage",
        "demoHandMain demoHand3",
        "demoHandMain demoHand4",
        "demoHandMain demoHand5 demoHand7",
    };
    Tutorial t;
    t.tap("tutoPlay");
    for (int turn = 1; turn <= 10; ++turn) {
        ASSERT_TRUE(t.waitForHumanTurn()) << "turn " << turn;
        EXPECT_EQ(t.script().demoShowCount, turn);
        EXPECT_EQ(shownPointers(t), expected[turn - 1]) << "turn " << turn;
        EXPECT_FALSE(t.object("demoStepText").text().empty()) << "turn " << turn;
        t.tap(*t.pointedSlot());
        t.tapCell(*t.pointedCell());
        // While the computer thinks, nothing points.
        ASSERT_TRUE(t.runUntil(
            [&] { return t.script().state.currentPlayer == rules::Player::Two || t.decided(); }));
        if (!t.decided()) {
            EXPECT_EQ(shownPointers(t), "") << "turn " << turn;
        }
    }
    EXPECT_EQ(t.script().state.winner, rules::MatchResult::PlayerOneWon);
}

// The number a hint line claims in a phrase, its number word in place of "#" ("# in a column",
// "corner and # chip"), if the line says it.
std::optional<int> claimedCount(std::string hint, std::string_view phrase) {
    for (char& c : hint) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const char* words[] = {"one", "two", "three", "four", "five"};
    const std::size_t at = phrase.find('#');
    for (int n = 1; n <= 5; ++n) {
        const std::string said =
            std::string(phrase.substr(0, at)) + words[n - 1] + std::string(phrase.substr(at + 1));
        if (hint.find(said) != std::string::npos) return n;
    }
    return std::nullopt;
}

// Every hint that counts chips counts the chips the human really has when the turn begins:
// the column of the first sequence, and the line out from the corner.
TEST(TutorialPointers, TheHintsCountTheChipsOnTheBoard) {
    const std::string_view column = "# in a column";
    const std::string_view corner = "corner and # chip";
    auto humanChips = [](const Tutorial& t, std::initializer_list<int> cells) {
        int n = 0;
        for (int cell : cells) n += t.owner(cell) == "player1" ? 1 : 0;
        return n;
    };
    Tutorial t;
    t.tap("tutoPlay");
    int claims = 0;
    for (int turn = 1; turn <= 10; ++turn) {
        ASSERT_TRUE(t.waitForHumanTurn()) << "turn " << turn;
        const std::string hint = t.object("demoStepText").text();
        if (auto n = claimedCount(hint, column)) {
            EXPECT_EQ(*n, humanChips(t, {35, 45, 55, 65, 75})) << "turn " << turn << ": " << hint;
            ++claims;
        }
        if (auto n = claimedCount(hint, corner)) {
            ASSERT_EQ(t.owner(90), "player1") << "turn " << turn;
            EXPECT_EQ(*n, humanChips(t, {81, 72, 63})) << "turn " << turn << ": " << hint;
            ++claims;
        }
        t.tap(*t.pointedSlot());
        t.tapCell(*t.pointedCell());
    }
    // The column's three counts and the corner line's two.
    EXPECT_EQ(claims, 5);
}

TEST(TutorialGating, ACardThatIsNotTheTurnsOnlyPlaysTheTapSound) {
    Tutorial t;
    playTurns(t, 2);
    ASSERT_EQ(t.script().demoShowCount, 3);
    const std::size_t sounds = t.soundsPlayed();
    t.tap("card1");
    EXPECT_EQ(t.soundsPlayed(), sounds + 1);
    EXPECT_EQ(t.platform.sound.played.back(), "tap");
    EXPECT_EQ(t.script().field("cname"), "");
    EXPECT_EQ(t.script().state.cardClicked, -1);
    EXPECT_FALSE(t.shown("borderCard1"));
    EXPECT_TRUE(t.shown("demoHand3"));  // the turn's pointer stays
}

// A cell the script does not name takes nothing, even one that shows the selected card; the
// selection shows again.
TEST(TutorialGating, TheOtherCellOfTheSelectedCardShowsTheSelectionAgain) {
    Tutorial t;
    playTurns(t, 1);
    t.tap("card2");
    ASSERT_EQ(t.script().field("cname"), "d2");
    ASSERT_EQ(t.cards()[41].cardName, "d2");
    ASSERT_EQ(t.status(41), "Y");
    t.tapCell(41);
    EXPECT_EQ(t.status(41), "Y");
    EXPECT_FALSE(t.script().state.p1Played);
    EXPECT_EQ(t.object("53").tint(), kHighlightTint);
    EXPECT_TRUE(t.shown("arrow1"));
    EXPECT_TRUE(t.shown("borderCard2"));
    EXPECT_TRUE(t.script().state.arrowTimer.running);
    t.tapCell(45);
    EXPECT_EQ(t.owner(45), "player1");
}

TEST(TutorialGating, OnlyTheScriptedCellsOfACardLightUp) {
    Tutorial t;
    t.tap("tutoPlay");
    t.tap("card1");  // d7: cells 2 and 35
    EXPECT_EQ(t.object("41").tint(), kHighlightTint);
    EXPECT_NE(t.object(std::to_string(idNoOf(2))).tint(), kHighlightTint);
    EXPECT_FALSE(t.shown("arrow2"));
}

TEST(TutorialGating, AOneEyedJackOnTheHumansOwnChipChangesNothing) {
    Tutorial t;
    playTurns(t, 5);
    ASSERT_EQ(t.script().demoShowCount, 6);
    t.tap("card1");
    ASSERT_EQ(t.script().field("cname"), "j1");
    t.tap("41");  // the human's own chip, on a scripted cell
    EXPECT_EQ(t.owner(35), "player1");
    EXPECT_FALSE(t.script().state.p1Played);
    EXPECT_TRUE(t.shown("demoHand6"));
    t.tap("18");
    EXPECT_TRUE(t.script().state.p1Played);
    EXPECT_EQ(t.status(16), "Y");
    EXPECT_FALSE(t.shown("demoHand6"));
}

// "d8" has no scripted cell: in its turn it is exchanged as a dead card.
TEST(TutorialGating, ACardWithoutAScriptedCellIsSwapped) {
    Tutorial t;
    t.tap("tutoPlay");
    DemoPlayerScript& s = t.script();
    s.demoShowCount = 11;
    s.setupHand("player1", {3, 45, 55, 65, 75});
    ASSERT_EQ(t.cards()[3].cardName, "d8");
    t.tap("card1");
    EXPECT_NE(s.state.handCards[0], 3);
    EXPECT_TRUE(s.state.swapTimer.running);
    EXPECT_FALSE(s.state.p1Played);
}

TEST(TutorialDraws, PastTheTablesEveryDrawIsZeroAndTheScanTakesOver) {
    Tutorial t;
    DemoPlayerScript& s = t.script();
    EXPECT_EQ(s.demoPlayerCount, 5);
    EXPECT_EQ(s.demoCmpCount, 5);
    for (int n = 5; n < 11; ++n) EXPECT_EQ(s.demoPlayerPickup(), demo::kPlayerDraws[n]);
    EXPECT_EQ(s.demoPlayerPickup(), 0);
    EXPECT_EQ(s.demoPlayerPickup(), 0);
    // Index 0 is in the hand already: twenty refused picks, then the lowest free card.
    s.setupHand("player1", {kNone, 0, 55, 65, 75});
    const int before = s.demoPlayerCount;
    s.cardPickup(1);
    EXPECT_EQ(s.state.handCards[0], 1);
    EXPECT_EQ(s.demoPlayerCount, before + 21);
}

// One chip that closes a column and a row at once counts one sequence; both lines animate.
TEST(TutorialSequences, TwoLinesAtOnceCountOne) {
    Tutorial t;
    t.tap("tutoPlay");
    DemoPlayerScript& s = t.script();
    s.demoShowCount = 5;
    for (int i : {35, 45, 55, 65, 71, 72, 73, 74}) s.setupChip(i, "player1", "R");
    t.tap("card5");  // f10 on cell 75
    t.tap("89");
    t.frames(1);
    EXPECT_EQ(s.state.seqP1, 1);
    EXPECT_NE(s.state.seqAnim11, kNone);
    ASSERT_TRUE(t.runUntil([&] { return !s.state.seqTimer.running; }));
    EXPECT_EQ(s.state.seqP1, 1);
    EXPECT_EQ(t.status(71), "S");
    EXPECT_EQ(t.status(35), "S");
}

struct EndCase {
    const char* name;
    std::string winner;  // "" for a draw
    const char* demo;    // "Seq Demo" afterwards
    int coins;           // the balance afterwards
};

class TutorialEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(TutorialEnd, AnyWinnerFinishesTheTutorialADrawDoesNot) {
    const EndCase& c = GetParam();
    TutorialOptions options;
    options.coins = 5000;
    Tutorial t(options);
    t.tap("tutoPlay");
    DemoPlayerScript& s = t.script();
    if (c.winner == "player2") {
        s.state.seqP2 = 2;
        s.setupTurn("player2");
    } else {
        // The human to move holds nothing at all.
        s.setupHand("player1", {kNone, kNone, kNone, kNone, kNone});
        s.setupTurn("player1");
    }
    EXPECT_EQ(winnerName(s.state.winner), c.winner.empty() ? "gameOver" : c.winner);
    EXPECT_EQ(t.platform.store->getString(keys::kDemo, "absent"), c.demo);
    EXPECT_EQ(t.platform.store->getInt(keys::kPlayerCoins, 0), c.coins);
    if (!c.winner.empty()) {
        EXPECT_EQ(t.object("winnerAnim").playingAnimation(), "winnerTrophy");
        EXPECT_EQ(t.object("winnerText").text(), "Player2");
        EXPECT_EQ(t.object("wonStakeText").text(), "You have 1000 coins to start with");
        EXPECT_EQ(t.platform.store->getInt(keys::kPlayerLostOf, 0), 1);
    } else {
        EXPECT_EQ(t.platform.store->getInt(keys::kPlayerDrawOf, 0), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Results, TutorialEnd,
                         ::testing::Values(EndCase{"ComputerWins", "player2", "Yes", 1000},
                                           EndCase{"Draw", "", "absent", 5000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts the batches that ended, and the keys written outside one.
class TutorialBatchWatch : public MemorySettingsStore {
  public:
    void setInt(std::string_view key, int value) override {
        if (!inBatch()) outside.emplace_back(key);
        MemorySettingsStore::setInt(key, value);
    }
    void setString(std::string_view key, std::string_view value) override {
        if (!inBatch()) outside.emplace_back(key);
        MemorySettingsStore::setString(key, value);
    }
    std::vector<std::string> outside;
    int batches = 0;

  protected:
    void batchEnded() override { ++batches; }
};

// The statistics, the finished tutorial and its balance reach the store as one change.
TEST(TutorialResult, TheFinishedTutorialIsOneChangeWithItsResult) {
    TutorialBatchWatch store;
    TutorialOptions options;
    options.coins = 5000;
    options.store = &store;
    Tutorial t(options);
    t.tap("tutoPlay");
    DemoPlayerScript& s = t.script();
    s.state.seqP2 = 2;
    store.outside.clear();
    store.batches = 0;
    s.setupTurn("player2");
    ASSERT_EQ(s.state.winner, rules::MatchResult::PlayerTwoWon);
    EXPECT_EQ(store.batches, 1);
    EXPECT_TRUE(store.outside.empty()) << store.outside.front();
    EXPECT_EQ(store.getString(keys::kDemo, ""), "Yes");
    EXPECT_EQ(store.getInt(keys::kPlayerLostOf, 0), 1);
}

// The end panels lead to the main menu, never through an ad; the way out during the match
// only clicks.
TEST(TutorialControls, TheEndPanelsLeaveForTheMainMenu) {
    for (const char* control : {"wonCancel", "wonReplay"}) {
        Tutorial t;
        t.host.registerScreen("MainMenu", {[](Scene&) {}, {}});
        t.tap("tutoPlay");
        t.script().state.seqP2 = 2;
        t.script().setupTurn("player2");
        ASSERT_TRUE(t.tap(control)) << control;
        t.runUntil([&] { return t.host.currentScreen() == "MainMenu"; }, 120);
        EXPECT_EQ(t.host.currentScreen(), "MainMenu") << control;
    }
    for (const char* control : {"closeButtonGO", "replayButtonGO"}) {
        Tutorial t;
        t.host.registerScreen("MainMenu", {[](Scene&) {}, {}});
        t.tap("tutoPlay");
        t.script().setupHand("player1", {kNone, kNone, kNone, kNone, kNone});
        t.script().setupTurn("player1");
        ASSERT_TRUE(t.tap(control)) << control;
        t.runUntil([&] { return t.host.currentScreen() == "MainMenu"; }, 120);
        EXPECT_EQ(t.host.currentScreen(), "MainMenu") << control;
    }
}

TEST(TutorialControls, TheExitOnlyClicks) {
    Tutorial t;
    t.tap("tutoPlay");
    // The quit panel never opens, so its controls are handed to the controller directly.
    for (const char* control : {"exitGame", "quitYes", "quitNo", "quitCancel"}) {
        const std::size_t sounds = t.soundsPlayed();
        t.script().tap(t.object(control));
        EXPECT_FALSE(t.shown("quitGame")) << control;
        EXPECT_EQ(t.soundsPlayed(), sounds + 1) << control;
    }
    EXPECT_EQ(t.script().state.winner, rules::MatchResult::Undecided);
    t.frames(60);
    EXPECT_EQ(t.host.currentScreen(), "DemoMainGame");
}

// The back key neither opens the match's quit panel nor leaves: not while the tutorial is
// played, not on its end panel.
TEST(TutorialControls, TheBackKeyDoesNothing) {
    Tutorial t;
    t.host.registerScreen("MainMenu", {[](Scene&) {}, {}});
    t.tap("tutoPlay");
    auto pressBack = [&] {
        const std::size_t sounds = t.soundsPlayed();
        t.platform.device.backKey = true;
        t.frames(1);
        t.platform.device.backKey = false;
        t.frames(30);
        EXPECT_FALSE(t.shown("quitGame"));
        EXPECT_EQ(t.soundsPlayed(), sounds);
        EXPECT_EQ(t.host.currentScreen(), "DemoMainGame");
    };
    pressBack();
    EXPECT_FALSE(t.shown("exitGame"));  // no way out that would only click
    t.script().state.seqP2 = 2;
    t.script().setupTurn("player2");
    ASSERT_TRUE(t.shown("winnerAnim"));
    pressBack();
    EXPECT_TRUE(t.shown("winnerAnim"));
}

// SEE BOARD on the end panel puts the panel aside, and RESULT brings it back.
TEST(TutorialControls, SeeBoardShowsTheBoardAndTheResultComesBack) {
    Tutorial t;
    t.tap("tutoPlay");
    t.script().state.seqP2 = 2;
    t.script().setupTurn("player2");
    ASSERT_TRUE(t.shown("winnerAnim"));
    ASSERT_TRUE(t.tap("viewBoardWon"));
    EXPECT_FALSE(t.shown("winnerAnim"));
    EXPECT_TRUE(t.shown("showResult"));
    ASSERT_TRUE(t.tap("showResult"));
    EXPECT_TRUE(t.shown("winnerAnim"));
    EXPECT_FALSE(t.shown("showResult"));
}

// Taps anywhere, in any order, never break the tutorial: the step only grows and stays in the
// script, and the human still only plays on the script's cells.
TEST(TutorialRobustness, RandomTapsKeepTheScript) {
    Tutorial t;
    SeededRandom pick(11);
    std::vector<std::string> names{"tutoPlay", "exitGame", "wonCancel", "closeButtonGO"};
    for (int k = 1; k <= 5; ++k) names.push_back("card" + std::to_string(k));
    for (int i = 0; i < kBoardCells; ++i) names.push_back(std::to_string(idNoOf(i)));
    int step = t.script().demoShowCount;
    for (int frame = 0; frame < 60 * 400 && !t.decided(); ++frame) {
        if (pick.range(0, 3) == 0) t.tap(names[pick.range(0, static_cast<int>(names.size()))]);
        t.frames(1);
        ASSERT_GE(t.script().demoShowCount, step);
        step = t.script().demoShowCount;
    }
    for (int i = 0; i < kBoardCells; ++i) {
        if (t.owner(i) != "player1") continue;
        EXPECT_TRUE(i == 35 || i == 45 || i == 55 || i == 65 || i == 75 || i == 90 || i == 81 ||
                    i == 72 || i == 63)
            << "a human chip on cell " << i;
    }
    EXPECT_GT(step, 1);
}

TEST(TutorialSetup, TheStoredChipDesignAndDifficultyDoNotApply) {
    TutorialOptions options;
    options.selectedChip = 3;
    options.difficulty = "easy";
    Tutorial t(options);
    EXPECT_EQ(t.object("coin1").image(), "Coins/greenCoin");
    EXPECT_EQ(t.script().state.difficulty, rules::Difficulty::Medium);
    EXPECT_FALSE(t.script().state.randomMode);
    EXPECT_EQ(t.script().field("demoShowCount").value_or(""), "1");
    EXPECT_EQ(t.script().field("demoCmpCount").value_or(""), "5");
    EXPECT_EQ(t.script().field("winner").value_or(""), "NA");
}

}  // namespace
}  // namespace jl::test

// Continuing a match after the game was closed: the save at every turn change, the offer on the
// main menu, damaged saves, and the loss of a coin match closed in the middle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/ScreenHost.h"
#include "game/CardsDatabase.h"
#include "game/MatchResume.h"
#include "game/MatchSnapshot.h"
#include "game/PlayerScript.h"
#include "modes/LevelGameScript.h"
#include "platform/FileSettingsStore.h"
#include "platform/MatchSave.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Screens.h"
#include "state/StoredKeys.h"

namespace jl::test {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr Color kLit{1, 0.92156863f, 0.015686275f, 1};

// One run of the game on a store and a save that outlive it: dropping it is closing the game.
struct GameRun {
    GameRun(MemorySettingsStore& store, MatchSave& save, std::uint64_t seed = 3)
        : platform(seed, &store), host(platform.services) {
        platform.services.matchSave = &save;
        registerScreens(host);
    }
    PlayerScript& script() { return *host.findComponent<PlayerScript>(); }
    ObjectHandle object(const std::string& name) { return host.scene()->find(name); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host.frame(kStep);
    }
    // The human's move as a person makes it: a hand card, then a cell it lit up (any free cell
    // for a two-eyed Jack, an opponent's chip for a one-eyed one).
    bool humanMove() {
        const MatchState& state = script().state;
        for (int k = 1; k <= 5; ++k) {
            const std::string slot = "card" + std::to_string(k);
            if (!object(slot).isActiveInHierarchy()) continue;
            host.tapByName(slot);
            const std::string card = script().field("cname").value_or("");
            for (int i = 0; i < kBoardCells; ++i) {
                const bool target =
                    card == "j2"   ? state.board.isFree(i)
                    : card == "j1" ? state.plainChip(i) && state.recordOwner(i) != rules::Player::One
                                   : object(std::to_string(idNoOf(i))).tint() == kLit;
                if (!target) continue;
                host.tapByName(std::to_string(idNoOf(i)));
                if (script().state.p1Played) return true;
            }
        }
        return false;
    }
    // Plays until the given number of turn changes have passed.
    void playTurns(int turns) {
        for (int i = 0; i < 60 * 600 && script().state.usedCards < turns; ++i) {
            PlayerScript& s = script();
            if (s.state.currentPlayer == rules::Player::One && !s.state.p1Played &&
                !s.state.matchDecided())
                humanMove();
            host.frame(kStep);
        }
    }

    HeadlessPlatform platform;
    ScreenHost host;
};

void prepareStore(MemorySettingsStore& store, const std::string& players) {
    store.setString(keys::kSingleOpponent, players);
    store.setString(keys::kSingleDifficulty, "hard");
    store.setString(keys::kRandom, "N");
    store.setString(keys::kSound, "off");
    store.setString(keys::kDemo, "Yes");
    store.setInt(keys::kLevel, 3);
}

struct ResumeCase {
    const char* screen;
    const char* players;
    int turns;
    int design = 1;  // the chip bought and chosen in the store
};

class ResumeAfterClosing : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(ResumeAfterClosing, ContinueGivesBackBoardHandsTurnAndCounts) {
    const ResumeCase c = GetParam();
    MemorySettingsStore store;
    MemoryMatchSave save;
    prepareStore(store, c.players);

    MatchSnapshot before;
    std::vector<std::string> chipImages;
    {
        GameRun run(store, save);
        run.host.open(c.screen);
        run.playTurns(c.turns);
        ASSERT_GE(run.script().state.usedCards, c.turns);
        ASSERT_FALSE(run.script().state.matchDecided());
        // The save is the match as it stands at its last turn change.
        before = run.script().snapshot();
        ASSERT_TRUE(save.current());
        EXPECT_EQ(*save.current(), snapshotText(before));
        for (int i = 0; i < kBoardCells; ++i)
            chipImages.push_back(run.object("coin_" + std::to_string(i)).image());
    }  // the game is killed here

    save.restart();
    GameRun again(store, save);
    again.host.open("MainMenu");
    ASSERT_TRUE(again.object("continuePanel").isShown());
    ASSERT_TRUE(again.host.tapByName("continueMatch"));
    again.frames(1);
    ASSERT_EQ(again.host.currentScreen(), c.screen);

    PlayerScript& resumed = again.script();
    EXPECT_EQ(snapshotText(resumed.snapshot()), snapshotText(before));
    EXPECT_EQ(rules::nameOf(resumed.state.currentPlayer), before.currentPlayer);
    // The chips and the human's hand show as they were.
    for (int i = 0; i < kBoardCells; ++i) {
        ObjectHandle chip = again.object("coin_" + std::to_string(i));
        EXPECT_EQ(chip.image(), chipImages[i]) << "cell " << i;
        EXPECT_EQ(static_cast<bool>(chip), before.statuses[i] != "Y") << "cell " << i;
    }
    for (int slot = 0; slot < 5; ++slot) {
        ObjectHandle shown = again.object("card" + std::to_string(slot + 1));
        const int index = before.handCards[slot];
        EXPECT_EQ(shown.isShown(), index != kNone);
        if (index != kNone) {
            const auto& cards = again.host.findComponent<CardsDatabase>()->cardsList;
            EXPECT_EQ(shown.image(), "Cards/" + cards[index].cardName);
        }
    }
    EXPECT_TRUE(again
                    .object(before.currentPlayer == "player1"   ? "p1Turn"
                            : before.currentPlayer == "player2" ? "p2Turn"
                                                                : "p3Turn")
                    .isShown());
    // And it plays on from there.
    again.playTurns(before.usedCards + 3);
    EXPECT_GE(resumed.state.usedCards, before.usedCards + 3);
}

INSTANTIATE_TEST_SUITE_P(Matches, ResumeAfterClosing,
                         ::testing::Values(ResumeCase{"MainGame", "2", 7},
                                           ResumeCase{"MainGame", "3", 8},
                                           ResumeCase{"LevelGame", "2", 6}));

// What the screen shows: every object drawn (it and its parents shown) with its picture, text,
// tint, fill, place and size. Only the moment's motion is left out: the deal, flying cards and
// the bursts of a frame; and the undo control, whose moves to take back are kept while the game
// runs: a continued match has none yet.
std::multiset<std::string> screenShown(GameRun& run) {
    std::multiset<std::string> shown;
    const Scene& scene = *run.host.scene();
    auto rounded = [](float v) { return std::to_string(std::lround(v * 100)); };
    scene.forEachInOrder([&](ObjectId id, const SceneObject& o) {
        if (o.destroyed || !scene.isActiveInHierarchy(id) || (o.image.empty() && !o.text)) return;
        if (o.name.starts_with("dealCard") || o.name.starts_with("dealGap") ||
            o.name == "card_animation" || o.particles || o.name == "undoButton")
            return;
        shown.insert(o.name + " image=" + o.image + " text=" + o.text.value_or("-") +
                     " tint=" + rounded(o.tint.r) + "," + rounded(o.tint.g) + "," +
                     rounded(o.tint.b) + "," + rounded(o.tint.a) + " fill=" + rounded(o.fill) +
                     " at=" + rounded(o.position.x) + "," + rounded(o.position.y) +
                     " scale=" + rounded(o.scale.x) + "," + rounded(o.scale.y));
    });
    return shown;
}

class ContinuedMatch : public ::testing::TestWithParam<ResumeCase> {};

// The game is closed at a turn change (the save is written there) and continued: the screen
// shows what it showed, chips, legends, names, avatars, the last moves, the pile and the turn,
// even when the store and the profile chose another chip and avatar meanwhile.
TEST_P(ContinuedMatch, ShowsWhatTheScreenShowedBeforeTheGameWasClosed) {
    const ResumeCase c = GetParam();
    MemorySettingsStore store;
    MemoryMatchSave save;
    prepareStore(store, c.players);
    store.setString(std::string(keys::kChipPrefix) + std::to_string(c.design), "Y");
    store.setInt(keys::kSelectedChip, c.design);
    store.setString(keys::kAvatar, "5");
    std::multiset<std::string> before;
    {
        GameRun run(store, save);
        run.host.open(c.screen);
        // Until a turn change hands the turn to the human, after the opponents' chips landed.
        int passed = 0;
        std::string saved = save.current().value_or("");
        for (int i = 0; i < 60 * 900; ++i) {
            PlayerScript& s = run.script();
            ASSERT_FALSE(s.state.matchDecided());
            if (s.state.currentPlayer == rules::Player::One && !s.state.p1Played) run.humanMove();
            run.host.frame(kStep);
            if (save.current().value_or("") == saved) continue;
            saved = *save.current();
            if (++passed >= c.turns && run.script().state.currentPlayer == rules::Player::One)
                break;
        }
        ASSERT_GE(passed, c.turns);
        before = screenShown(run);
        ASSERT_GT(std::count_if(before.begin(), before.end(),
                                [](const std::string& line) { return line.starts_with("coin_"); }),
                  c.turns);
    }  // the game is killed here
    store.setInt(keys::kSelectedChip, 1);
    store.setString(keys::kAvatar, "9");

    save.restart();
    GameRun again(store, save);
    again.host.open("MainMenu");
    ASSERT_TRUE(again.host.tapByName("continueMatch"));
    again.frames(2);  // the screen opens, then its first step
    ASSERT_EQ(again.host.currentScreen(), c.screen);
    const std::multiset<std::string> after = screenShown(again);
    for (const std::string& line : before) {
        if (!after.count(line)) ADD_FAILURE() << "gone or changed: " << line;
    }
    for (const std::string& line : after) {
        if (!before.count(line)) ADD_FAILURE() << "new: " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Matches, ContinuedMatch,
                         ::testing::Values(ResumeCase{"MainGame", "2", 5, 2},
                                           ResumeCase{"MainGame", "3", 7, 4},
                                           ResumeCase{"LevelGame", "2", 5, 6}));

TEST(ResumeAfterClosing, LevelKeepsItsLevelAndGoalRecords) {
    MemorySettingsStore store;
    MemoryMatchSave save;
    prepareStore(store, "2");
    std::map<std::string, int> fields;
    {
        GameRun run(store, save);
        run.host.open("LevelGame");
        auto* level = run.host.findComponent<LevelGameScript>();
        level->jacks11 = 23;
        level->seqCard3 = 44;
        run.playTurns(3);
        fields = level->snapshot().modeFields;
    }
    // The stored level moved on meanwhile: the match goes on at its own level.
    store.setInt(keys::kLevel, 5);
    save.restart();
    GameRun again(store, save);
    again.host.open("MainMenu");
    again.host.tapByName("continueMatch");
    again.frames(1);
    auto* level = again.host.findComponent<LevelGameScript>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->level, 3);
    EXPECT_EQ(level->jacks11, 23);
    EXPECT_EQ(level->seqCard3, 44);
    EXPECT_EQ(level->snapshot().modeFields, fields);
}

TEST(ResumeAfterClosing, NotNowKeepsTheMatchForTheNextStartAndANewMatchReplacesIt) {
    MemorySettingsStore store;
    MemoryMatchSave save;
    prepareStore(store, "2");
    {
        GameRun run(store, save);
        run.host.open("MainGame");
        run.playTurns(2);
    }
    save.restart();
    {
        GameRun again(store, save);
        again.host.open("MainMenu");
        again.host.tapByName("continueLater");
        EXPECT_FALSE(again.object("continuePanel").isShown());
    }
    save.restart();
    GameRun third(store, save);
    third.host.open("MainMenu");
    EXPECT_TRUE(third.object("continuePanel").isShown());
    // A new match: its own deal is what is saved now, from its start on.
    third.host.tapByName("singlePlayer");
    ASSERT_TRUE(third.host.tapByName("hard"));
    third.frames(1);
    ASSERT_EQ(third.host.currentScreen(), "MainGame");
    EXPECT_EQ(*save.current(), snapshotText(third.script().snapshot()));
}

TEST(ResumeAfterClosing, FinishedQuitAndTutorialMatchesLeaveNothing) {
    MemorySettingsStore store;
    MemoryMatchSave save;
    prepareStore(store, "2");
    {
        GameRun run(store, save);
        run.host.open("MainGame");
        run.playTurns(2);
        ASSERT_TRUE(save.current());
        // Quitting through the dialog is the loss; nothing is left to go on with.
        run.host.tapByName("exitGame");
        run.host.tapByName("quitYes");
        EXPECT_FALSE(save.current());
        run.frames(3);
        EXPECT_FALSE(save.current());
    }
    {
        GameRun run(store, save);
        run.host.open("DemoMainGame");
        run.frames(200);
        EXPECT_FALSE(save.current());
    }
    save.restart();
    GameRun again(store, save);
    again.host.open("MainMenu");
    EXPECT_FALSE(again.object("continuePanel").isShown());
    EXPECT_FALSE(again.host.tapByName("continueMatch"));
}

TEST(CoinMatchClosed, CostsTheLossAtTheNextStartExactlyOnce) {
    MemorySettingsStore store;
    MemoryMatchSave save;
    prepareStore(store, "2");
    store.setString(keys::kRandom, "Y");
    store.setInt(keys::kPlayerCoins, 1700);
    store.setInt(keys::kPlayerLostOn, 2);
    {
        GameRun run(store, save);
        run.host.open("MainGame");
        run.playTurns(4);
        ASSERT_FALSE(run.script().state.matchDecided());
        ASSERT_EQ(store.getInt(keys::kPlayerCoins, 0), 1700);
    }
    const std::string forfeit = *save.current();
    save.restart();
    {
        GameRun again(store, save);
        again.host.open("MainMenu");
        EXPECT_FALSE(again.object("continuePanel").isShown());
        EXPECT_EQ(store.getInt(keys::kPlayerCoins, 0), 1200);
        EXPECT_EQ(store.getInt(keys::kPlayerLostOn, 0), 3);
        EXPECT_EQ(again.object("mainCoins").text(), "1200");
        EXPECT_FALSE(save.current());
        // The menu says what happened, once; a tap puts the notice away.
        ASSERT_TRUE(again.object("forfeitNotice").isShown());
        EXPECT_EQ(again.object("forfeitNoticeText").text(),
                  "Your last coin match was closed before it ended, so it counts as a loss: "
                  "-500 coins.");
        ASSERT_TRUE(again.host.tapByName("forfeitNotice"));
        EXPECT_FALSE(again.object("forfeitNotice").isShown());
        // Opening the menu again in the same run pays nothing more, and tells nothing more.
        again.host.open("MainMenu");
        EXPECT_EQ(store.getInt(keys::kPlayerCoins, 0), 1200);
        EXPECT_FALSE(again.object("forfeitNotice").isShown());
    }
    // A crash after the payout but before the save went: the next start finds it again.
    save.write(forfeit);
    save.restart();
    for (int start = 0; start < 2; ++start) {
        GameRun again(store, save);
        again.host.open("MainMenu");
        EXPECT_EQ(store.getInt(keys::kPlayerCoins, 0), 1200);
        EXPECT_EQ(store.getInt(keys::kPlayerLostOn, 0), 3);
        EXPECT_FALSE(save.current());
        EXPECT_FALSE(again.object("forfeitNotice").isShown());
        save.restart();
    }
}

TEST(CoinMatchClosed, AMatchWithAResultCostsNothingMore) {
    MemorySettingsStore store;
    MemoryMatchSave save;
    prepareStore(store, "2");
    store.setString(keys::kRandom, "Y");
    store.setInt(keys::kPlayerCoins, 1700);
    {
        GameRun run(store, save);
        run.host.open("MainGame");
        run.host.tapByName("exitGame");
        run.host.tapByName("quitYes");
        EXPECT_EQ(store.getInt(keys::kPlayerCoins, 0), 1200);
        EXPECT_FALSE(save.current());
    }
    save.restart();
    GameRun again(store, save);
    again.host.open("MainMenu");
    EXPECT_EQ(store.getInt(keys::kPlayerCoins, 0), 1200);
    EXPECT_EQ(store.getInt(keys::kPlayerLostOn, 0), 1);
}

// ---- A crash at every durable step of a match's end ----

// What the disk holds after each durable step of the store or the save: a crash keeps the
// store as its last batch (or single write) left it and the save as its last write or removal.
struct DiskState {
    StoreContents store;
    std::optional<std::string> save;
};

class CrashJournal;

class JournalStore : public MemorySettingsStore {
  public:
    explicit JournalStore(CrashJournal& journal) : journal_(journal) {}
    void setInt(std::string_view key, int value) override;
    void setString(std::string_view key, std::string_view value) override;

  protected:
    void batchEnded() override;

  private:
    CrashJournal& journal_;
};

class JournalSave : public MemoryMatchSave {
  public:
    explicit JournalSave(CrashJournal& journal) : journal_(journal) {}
    void write(const std::string& text) override;
    void clear() override;

  private:
    CrashJournal& journal_;
};

class CrashJournal {
  public:
    JournalStore store{*this};
    JournalSave save{*this};
    // Every disk state from the moment recording starts, the first one included.
    std::vector<DiskState> points;
    void start() {
        recording_ = true;
        take();
    }
    void take() {
        if (recording_) points.push_back({store.contents(), save.current()});
    }

  private:
    bool recording_ = false;
};

void JournalStore::setInt(std::string_view key, int value) {
    MemorySettingsStore::setInt(key, value);
    if (!inBatch()) journal_.take();
}
void JournalStore::setString(std::string_view key, std::string_view value) {
    MemorySettingsStore::setString(key, value);
    if (!inBatch()) journal_.take();
}
void JournalStore::batchEnded() {
    journal_.take();
}
void JournalSave::write(const std::string& text) {
    MemoryMatchSave::write(text);
    journal_.take();
}
void JournalSave::clear() {
    MemoryMatchSave::clear();
    journal_.take();
}

// The game as the disk was at a crash, started twice; the second start's menu and store.
struct AfterCrash {
    explicit AfterCrash(const DiskState& disk) {
        for (const auto& [key, value] : disk.store.ints) store.setInt(key, value);
        for (const auto& [key, value] : disk.store.texts) store.setString(key, value);
        if (disk.save) save.write(*disk.save);
        for (int start = 0; start < 2; ++start) {
            save.restart();
            GameRun run(store, save);
            run.host.open("MainMenu");
            continueOffered = run.object("continuePanel").isShown();
        }
    }
    MemorySettingsStore store;
    MemoryMatchSave save;
    bool continueOffered = false;
};

// Whether the match had begun by point k: its save had reached the disk.
bool begunBy(const CrashJournal& journal, std::size_t k) {
    for (std::size_t j = 0; j <= k; ++j)
        if (journal.points[j].save) return true;
    return false;
}

TEST(CrashAtTheEnd, ACoinMatchIsCountedOnceOrNeverBegun) {
    // The end of a coin match (the quit's loss) and, after a crash in the middle, the next
    // start's forfeit: at every step the disk must hold a match counted once or not at all.
    for (const bool closedInTheMiddle : {false, true}) {
        SCOPED_TRACE(closedInTheMiddle ? "the forfeit at start-up" : "the quit's loss");
        CrashJournal journal;
        prepareStore(journal.store, "2");
        journal.store.setString(keys::kRandom, "Y");
        journal.store.setInt(keys::kPlayerCoins, 1700);
        journal.start();
        {
            GameRun run(journal.store, journal.save);
            run.host.open("MainGame");
            run.playTurns(3);
            if (!closedInTheMiddle) {
                run.host.tapByName("exitGame");
                ASSERT_TRUE(run.host.tapByName("quitYes"));
            }
        }
        if (closedInTheMiddle) {
            journal.save.restart();
            GameRun again(journal.store, journal.save);
            again.host.open("MainMenu");
        }
        ASSERT_EQ(journal.store.getInt(keys::kPlayerLostOn, 0), 1);
        ASSERT_GE(journal.points.size(), 3u);
        for (std::size_t k = 0; k < journal.points.size(); ++k) {
            SCOPED_TRACE("crash after step " + std::to_string(k));
            AfterCrash after(journal.points[k]);
            const bool begun = begunBy(journal, k);
            EXPECT_EQ(after.store.getInt(keys::kPlayerLostOn, 0), begun ? 1 : 0);
            EXPECT_EQ(after.store.getInt(keys::kPlayerCoins, 0), begun ? 1200 : 1700);
            EXPECT_FALSE(after.save.current());
            EXPECT_FALSE(after.continueOffered);
        }
    }
}

TEST(CrashAtTheEnd, ACompletedLevelKeepsItsRewardOrItsMatch) {
    CrashJournal journal;
    prepareStore(journal.store, "2");  // level 3: one line without a Jack
    journal.store.setInt(keys::kPlayerCoins, 250);
    journal.start();
    {
        GameRun run(journal.store, journal.save);
        run.host.open("LevelGame");
        run.host.tapByName("LevelStart");
        for (int cell : {20, 21, 22, 23}) run.script().setupChip(cell, "player1", "R");
        run.script().setupHand("player1", {24, kNone, kNone, kNone, kNone});
        run.host.tapByName("card1");
        ASSERT_TRUE(run.host.tapByName(std::to_string(idNoOf(24))));
        run.frames(600);
        ASSERT_EQ(journal.store.getInt(keys::kLevel, 0), 4);
    }
    for (std::size_t k = 0; k < journal.points.size(); ++k) {
        SCOPED_TRACE("crash after step " + std::to_string(k));
        AfterCrash after(journal.points[k]);
        const int level = after.store.getInt(keys::kLevel, 0);
        const int coins = after.store.getInt(keys::kPlayerCoins, 0);
        if (level == 4) {
            // Rewarded once, and the finished match is not offered to be played again.
            EXPECT_EQ(coins, 3250);
            EXPECT_FALSE(after.continueOffered);
            EXPECT_FALSE(after.save.current());
        } else {
            EXPECT_EQ(level, 3);
            EXPECT_EQ(coins, 250);
            // Not rewarded: the match can still be played on, unless it never began.
            EXPECT_EQ(after.continueOffered, begunBy(journal, k));
        }
    }
}

TEST(LevelReward, SaturatesAtTheTopOfTheBalance) {
    MemorySettingsStore store;
    MemoryMatchSave save;
    prepareStore(store, "2");
    store.setInt(keys::kPlayerCoins, std::numeric_limits<int>::max() - 1000);
    GameRun run(store, save);
    run.host.open("LevelGame");
    run.host.tapByName("LevelStart");
    for (int cell : {20, 21, 22, 23}) run.script().setupChip(cell, "player1", "R");
    run.script().setupHand("player1", {24, kNone, kNone, kNone, kNone});
    run.host.tapByName("card1");
    run.host.tapByName(std::to_string(idNoOf(24)));
    run.frames(600);
    EXPECT_EQ(store.getInt(keys::kLevel, 0), 4);
    EXPECT_EQ(store.getInt(keys::kPlayerCoins, 0), std::numeric_limits<int>::max());
    EXPECT_EQ(run.object("levelCompCoinsMain").text(),
              std::to_string(std::numeric_limits<int>::max()));
}

// ---- The save file ----

class MatchSaveFile : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("jackline-match-save-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "match.json";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void put(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    int asideCount() const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            n += entry.path().filename().string().starts_with("match.json.corrupt-");
        return n;
    }
    std::filesystem::path folder, file;
};

TEST_F(MatchSaveFile, SurvivesTheRunThatWroteIt) {
    MemorySettingsStore store;
    prepareStore(store, "2");
    std::string written;
    {
        MemoryLog log;
        FileMatchSave save(file, log);
        GameRun run(store, save);
        run.host.open("MainGame");
        run.playTurns(3);
        written = snapshotText(run.script().snapshot());
    }
    MemoryLog log;
    FileMatchSave save(file, log);
    ASSERT_TRUE(save.leftBehind());
    EXPECT_EQ(*save.leftBehind(), written);
    GameRun again(store, save);
    again.host.open("MainMenu");
    again.host.tapByName("continueMatch");
    again.frames(1);
    EXPECT_EQ(snapshotText(again.script().snapshot()), written);
    EXPECT_TRUE(log.lines.empty());
}

// A save the game wrote before it kept the screen's looks goes on as well: the looks are those
// a new match would show.
TEST_F(MatchSaveFile, ASaveWithoutTheLooksStillContinues) {
    MemorySettingsStore store;
    prepareStore(store, "2");
    std::string written;
    {
        MemoryMatchSave memory;
        GameRun run(store, memory);
        run.host.open("MainGame");
        run.playTurns(3);
        written = *memory.current();
    }
    nlohmann::json older = nlohmann::json::parse(written);
    for (const char* key :
         {"chipPictures", "avatar", "lastMoves", "pile", "sequenceCells", "cornerHintGiven"})
        ASSERT_EQ(older.erase(key), 1u) << key;
    put(older.dump());
    MemoryLog log;
    FileMatchSave save(file, log);
    GameRun again(store, save);
    again.host.open("MainMenu");
    ASSERT_TRUE(again.host.tapByName("continueMatch"));
    again.frames(2);
    ASSERT_EQ(again.host.currentScreen(), "MainGame");
    const MatchSnapshot resumed = again.script().snapshot();
    std::string fault;
    const MatchSnapshot saved = *readSnapshot(written, fault);
    EXPECT_EQ(resumed.statuses, saved.statuses);
    EXPECT_EQ(resumed.handCards, saved.handCards);
    EXPECT_EQ(resumed.chipPictures, saved.chipPictures);
    EXPECT_EQ(again.object("p2Name").isShown(), true);
    EXPECT_TRUE(log.lines.empty());
}

// The window holds the settings' writes of its start until its first frame is out, and makes
// them durable before the match file changes: a coin match closed in the middle is paid on disk
// before its save goes, so no crash lets the loss go unpaid.
TEST_F(MatchSaveFile, ALossPaidAtAHeldStartIsOnDiskBeforeTheSaveGoes) {
    const std::filesystem::path settings = folder / "settings.json";
    MemoryLog log;
    {
        FileSettingsStore store(settings, log);
        store.setString(keys::kDemo, "Yes");
        store.setString(keys::kSound, "off");
        store.setInt(keys::kPlayerCoins, 1700);
        MatchSnapshot forfeit;
        forfeit.kind = MatchSnapshot::Kind::Forfeit;
        forfeit.screen = "MainGame";
        forfeit.id = coinMatchId(store);
        put(snapshotText(forfeit));
    }
    FileSettingsStore store(settings, log);
    store.holdWrites();
    FileMatchSave save(file, log);
    int paidOnDiskWhenTheFileChanged = -1;
    save.beforeEachChange([&] {
        store.writeHeld();
        paidOnDiskWhenTheFileChanged =
            FileSettingsStore(settings, log).getInt(keys::kPlayerCoins, 0) == 1200;
    });
    HeadlessPlatform platform(3, &store);
    platform.services.matchSave = &save;
    ScreenHost host(platform.services);
    registerScreens(host);
    host.open("MainMenu");
    EXPECT_EQ(paidOnDiskWhenTheFileChanged, 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(FileSettingsStore(settings, log).getInt(keys::kPlayerLostOn, 0), 1);
}

TEST_F(MatchSaveFile, DamagedOrForeignSaveIsMovedAsideWithOneLine) {
    // A save that reads as a match, then spoiled one way at a time.
    MemorySettingsStore store;
    prepareStore(store, "2");
    std::string good;
    {
        MemoryMatchSave memory;
        GameRun run(store, memory);
        run.host.open("MainGame");
        run.playTurns(2);
        good = *memory.current();
    }
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::vector<std::string> damaged{
        good.substr(0, good.size() / 2),
        "{\"ints\": {\"Seq Playercoins\": 5}}",
        std::string("{\"format\":1,\0}", 14),
        replaced("\"currentPlayer\":\"player", "\"currentPlayer\":\"nobody"),
        replaced("\"handCards\":[", "\"handCards\":[4000,"),
        replaced("\"screen\":\"MainGame\"", "\"screen\":\"Store\""),
        replaced("[\"Y\",\"\"]", "[\"Q\",\"\"]"),
        replaced("\"chipPictures\":[\"Coins/", "\"chipPictures\":[\"../../"),
        replaced("\"lastMoves\":[", "\"lastMoves\":[100,"),
        replaced("\"pile\":[", "\"pile\":[\"x9\","),
        replaced("\"id\":\"match-1\"", "\"id\":\"\""),
        replaced("\"id\":\"match-1\"", "\"id\":7"),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 60));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        put(text);
        MemoryLog log;
        FileMatchSave save(file, log);
        GameRun run(store, save);
        run.host.open("MainMenu");
        EXPECT_FALSE(run.object("continuePanel").isShown());
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(asideCount(), 1);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("moved aside"), std::string::npos) << log.lines[0];
    }
    // The good one, for contrast, is offered.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    put(good);
    MemoryLog log;
    FileMatchSave save(file, log);
    GameRun run(store, save);
    run.host.open("MainMenu");
    EXPECT_TRUE(run.object("continuePanel").isShown());
}

TEST_F(MatchSaveFile, NotARegularFileIsMovedAsideWithoutWaiting) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    MemoryLog log;
    FileMatchSave save(file, log);
    EXPECT_FALSE(save.leftBehind());
    EXPECT_EQ(asideCount(), 1);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(MatchSaveFile, InAFolderTheGameMayNotChangeTheLogSaysTheDamagedSaveStays) {
    put(std::string(FileMatchSave::kMaxFileBytes + 1, 'x'));
    ::chmod(file.c_str(), 0644);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    // A child that may not change the folder (root may change any: it plays an ordinary user).
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        MemoryLog log;
        { FileMatchSave save(file, log); }
        const bool stays = std::filesystem::exists(file);
        const bool saysSo = log.lines.size() == 1 &&
                            log.lines[0].find("so it stays") != std::string::npos &&
                            log.lines[0].find("is removed") == std::string::npos;
        ::_exit(stays && saysSo ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(folder.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the log line does not tell the file stays";
}

}  // namespace
}  // namespace jl::test

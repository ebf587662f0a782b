// The result panels as the window's fonts set them: after each kind of ending every line fits
// its box at its own size (none is squeezed or broken), reads at phone size, and no line or
// button lies on another or beyond its panel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../level_fixture.h"
#include "../match_fixture.h"
#include "SdlTestSupport.h"

namespace jl::sdl::test {
namespace {

// The smallest text that reads on a phone, in pixels at 1080x1920 (the canvas's own units).
constexpr float kSmallestPanelText = 28;

// Edges in canvas units with y growing downwards, so top is the smaller number; the name is
// carried along only for failure messages.
struct Box {
    std::string name;
    float left, top, right, bottom;
};

// The position is taken as the object's centre: one at (540, 960), 330 wide and 130 high, spans x
// 375 to 705 and y 895 to 1025.
Box boxOf(const SceneObject& o) {
    return {o.name, o.position.x - o.width / 2, o.position.y - o.height / 2,
            o.position.x + o.width / 2, o.position.y + o.height / 2};
}

// The comparisons are strict, so boxes that only share an edge pass: one ending at y 100 and
// another starting at y 100 do not overlap.
bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Climbs from the object through its parents until it meets the root or runs out of ancestors. The
// climb starts at the object itself, so the root counts as inside its own panel.
bool inside(Scene& scene, ObjectId id, ObjectId root) {
    for (ObjectHandle h = scene.handle(id); h; h = h.parent()) {
        if (h.id() == root) return true;
    }
    return false;
}

// Checks the shown panel `root` with its background `background`.
void checkPanel(Scene& scene, FontSet& fonts, const std::string& root,
                const std::string& background) {
    ObjectHandle panel = scene.find(root);
    // A failed ASSERT leaves only this function, so the caller goes on to its next ending; the
    // trace set there tells which one failed.
    ASSERT_TRUE(panel.isActiveInHierarchy()) << root;
    const Box frame = boxOf(*scene.find(background).get());
    std::vector<Box> lines;
    scene.forEachInOrder([&](ObjectId id, const SceneObject& o) {
        // Objects hidden by themselves or by a parent are skipped, so lines that are never shown
        // together may share a place.
        if (!inside(scene, id, panel.id()) || !scene.isActiveInHierarchy(id)) return;
        const bool isText = o.text && !o.text->empty();
        // Kept are non-empty texts, plus controls without text unless their name contains
        // "Blocker"; a blocker would otherwise collide with the lines and buttons on it.
        if (!isText && !(o.isControl && o.name.find("Blocker") == std::string::npos)) return;
        // Stored before the text checks, so a button without a label still takes part in the
        // overlap and frame checks below.
        lines.push_back(boxOf(o));
        if (!isText) return;
        SCOPED_TRACE(o.name + " \"" + *o.text + "\"");
        EXPECT_GE(o.fontSize, kSmallestPanelText);
        // The size is cut to a whole number before measuring: 28.5 is measured as 28. A text
        // exactly as wide as its box passes.
        EXPECT_LE(fonts.measure(*o.text, static_cast<int>(o.fontSize), true).first, o.width);
    });
    // Runs after the walk because it needs the full list. The inner loop starts at i + 1, so each
    // pair is compared once: three lines give 0-1, 0-2 and 1-2. Touching the frame's edge is
    // allowed.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Box& a = lines[i];
        EXPECT_TRUE(a.left >= frame.left && a.right <= frame.right && a.top >= frame.top &&
                    a.bottom <= frame.bottom)
            << a.name << " leaves " << background;
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            EXPECT_FALSE(overlap(a, lines[j])) << a.name << " on " << lines[j].name;
    }
}

// One row of the table: play drives a fresh match to its end, then root and background are the
// object names handed to checkPanel.
struct Ending {
    const char* what;
    std::function<void(jl::test::Match&)> play;
    const char* root;
    const char* background;
};

TEST(ResultPanelsFit, EveryLineFitsItsBoxAndNothingOverlaps) {
    useDummyDrivers();
    FontSet fonts;
    auto error = fonts.load();
    // Stops the whole test when the fonts do not load, since every width below is measured with
    // them.
    ASSERT_FALSE(error) << *error;

    auto leave = [](jl::test::Match& m) {
        m.tap("exitGame");
        m.tap("quitYes");
    };
    // Sets up one chip and a hand with a single card and four kNone slots, then calls findWinner
    // directly instead of playing the cards out.
    auto draw = [](jl::test::Match& m) {
        PlayerScript& s = m.script();
        s.setupChip(1, "player2", "R");
        s.setupHand("player1", {1, kNone, kNone, kNone, kNone});
        s.findWinner();
    };
    // The count is written straight into the state, so no sequence has to be laid on the board
    // before findWinner judges it.
    auto opponentWins = [](jl::test::Match& m) {
        m.script().state.seqP2 = 2;
        m.script().findWinner();
    };
    auto humanWins = [](jl::test::Match& m) {
        m.script().state.seqP1 = 2;
        m.script().findWinner();
    };
    const Ending endings[] = {
        {"a coin match won", humanWins, "winnerAnim", "winnerPanel"},
        {"a coin match lost", opponentWins, "winnerAnim", "winnerPanel"},
        {"a coin match left", leave, "gameOverAnim", "gameOverPanel"},
        {"a coin match drawn", draw, "gameOverAnim", "gameOverPanel"},
        {"the countdown run out",
         [](jl::test::Match& m) { m.runUntil([&] { return m.decided(); }, 60 * 30); },
         "gameOverAnim", "gameOverPanel"},
    };
    // Five endings with two player counts make ten matches, each built anew so that nothing
    // carries over from the ending before.
    for (const char* players : {"2", "3"}) {
        for (const Ending& e : endings) {
            SCOPED_TRACE(std::string(e.what) + ", players " + players);
            // The longest name the matching screen gives an opponent.
            jl::test::Match match(
                {.players = players, .random = "Y", .coins = 100000, .oppoName = "KONSTANTIN"});
            e.play(match);
            checkPanel(*match.host.scene(), fonts, e.root, e.background);
        }
    }

    // A level's failure, for each reason it can give.
    struct Failure {
        int level;
        // Copied into seqP1, seqP2, seqP3 and jackCnt before the check: the row {3, 2, 0, 0, 1} is
        // level 3 with seqP1 at 2 and jackCnt at 1.
        int p1, p2, p3, jackCnt;
    };
    // Level 11 has two rows, with seqP1 at 1 and at 3, so it is tried on both sides of 2.
    const Failure failures[] = {
        {2, 2, 0, 0, 0}, {3, 2, 0, 0, 1},  {5, 2, 0, 0, 0},  {7, 1, 2, 0, 0},  {8, 2, 0, 0, 0},
        {9, 2, 0, 0, 0}, {10, 2, 1, 0, 0}, {11, 1, 0, 0, 0}, {11, 3, 0, 0, 0}, {12, 2, 0, 0, 0},
        {1, 0, 2, 0, 0}, {4, 0, 0, 2, 0},  {13, 2, 0, 0, 0}};
    for (const Failure& f : failures) {
        SCOPED_TRACE("level " + std::to_string(f.level));
        jl::test::LevelMatch failed({.level = f.level, .players = "3", .coins = 12000});
        failed.tap("LevelStart");
        LevelGameScript& s = failed.script();
        s.state.seqP1 = f.p1;
        s.state.seqP2 = f.p2;
        s.state.seqP3 = f.p3;
        s.jackCnt = f.jackCnt;
        // Called only once all four values are in place, and by hand, so the failure does not
        // depend on playing a turn.
        s.LevelChecker();
        checkPanel(*failed.host.scene(), fonts, "levelFailed", "levelFailedPanel");
    }
    // Quitting a level has to end on the same panel as failing it, here with no state set
    // beforehand.
    jl::test::LevelMatch left({.level = 1});
    left.tap("LevelStart");
    left.tap("exitGame");
    left.tap("quitYes");
    checkPanel(*left.host.scene(), fonts, "levelFailed", "levelFailedPanel");

    // Its completion, for every goal.
    for (int level = 1; level <= 13; ++level) {
        SCOPED_TRACE(level);
        jl::test::LevelMatch done({.level = level, .coins = 99000});
        done.tap("LevelStart");
        // The flag goes in before the turn passes to player one, so changePlayer already finds the
        // level complete and the panel is up when checkPanel looks for it.
        done.script().levelComplete = true;
        done.script().changePlayer(rules::Player::One);
        checkPanel(*done.host.scene(), fonts, "levelMain", "levelMainPanel");
        // The goal's line under the top bar holds it at its own size too.
        const SceneObject& goal = *done.object("levelGoalText").get();
        EXPECT_LE(fonts.measure(*goal.text, static_cast<int>(goal.fontSize), true).first,
                  goal.width);
    }
}

}  // namespace
}  // namespace jl::sdl::test

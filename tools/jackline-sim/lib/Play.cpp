// Whole simulated matches.
#include "Play.h"

#include <cmath>
#include <string_view>

#include "scenario/MatchAccess.h"
#include "state/StoredKeys.h"

namespace jl::sim {
namespace {

// A few frames between taps, as a person's hand takes.
void pause(Driver& driver, int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) driver.frame(deltaTime);
}

bool showing(Driver& driver, std::string_view name) {
    Scene* scene = driver.host().scene();
    return scene && scene->findActive(name);
}

// Whatever the menu shows on arrival (the welcome, a prompt, the daily reward) is closed the
// way a person closes it; a reward on offer is collected.
void clearMenu(Driver& driver, float deltaTime) {
    for (int attempt = 0; attempt < 12 && driver.host().currentScreen() == "MainMenu"; ++attempt) {
        if (showing(driver, "startScreen"))
            driver.tap("ssNext");
        else if (showing(driver, "rateUsPopup"))
            driver.tap("rateLater");
        else if (showing(driver, "dailyRewardsMain"))
            driver.tap("claim");
        else if (showing(driver, "levelPopup"))
            driver.tap("levelPopup");
        else if (showing(driver, "storePopup"))
            driver.tap("storePopup");
        else
            return;
        // A screen the menu asked for while it closed (the tutorial) may take the click's length.
        pause(driver, 30, deltaTime);
    }
}

void chooseOpponents(Driver& driver, int players, float deltaTime) {
    driver.tap("singlePlayer");
    pause(driver, 4, deltaTime);
    driver.tap(players == 3 ? "player2" : "player1");
    pause(driver, 4, deltaTime);
}

// The menu writes the match settings: the player count and the difficulty; in random mode
// the player count, and then opponent matching presents the opponent.
void startFromMenu(Driver& driver, const PlaySettings& settings) {
    const float dt = settings.deltaTime;
    // The player of these matches has finished the tutorial, so the welcome does not lead there.
    if (driver.store().getString(keys::kDemo) != "Yes")
        driver.storeText(std::string(keys::kDemo), "Yes");
    driver.open("MainMenu");
    pause(driver, 2, dt);
    clearMenu(driver, dt);
    chooseOpponents(driver, settings.players, dt);
    if (!settings.randomMode) {
        driver.tap(settings.expert ? "expert" : settings.difficulty);
        pause(driver, 1, dt);
        return;
    }
    driver.tap("backButton");
    pause(driver, 4, dt);
    // Opponent matching needs a name, which the profile would have saved.
    if (driver.store().getString(keys::kPlayerName).empty())
        driver.storeText(std::string(keys::kPlayerName), "SIM");
    const std::uint64_t opened = driver.screensOpened();
    driver.tap("multiPlayer");
    // Opponent matching finds the opponent and opens the match when its countdown ends; a
    // balance below a match's 500 coins shows the out-of-coins panel, and the player watches
    // its ad.
    const auto limit = static_cast<std::uint64_t>(std::ceil(60.0 / dt));
    const auto tapEvery = static_cast<std::uint64_t>(std::ceil(0.5 / dt));
    for (std::uint64_t f = 0; f < limit && driver.host().currentScreen() != "MainGame"; ++f) {
        if (driver.host().currentScreen() == "RandomPlayer" && f % tapEvery == tapEvery - 1 &&
            showing(driver, "getCoins"))
            driver.tap("getCoins");
        driver.frame(dt);
        if (driver.screensOpened() > opened + 2) break;  // somewhere else than the match
    }
}

// Before the menu existed the tool wrote the settings itself; a build without it still does.
void writeSettings(Driver& driver, const PlaySettings& settings, std::uint64_t seed) {
    const std::string players = std::to_string(settings.players);
    if (!settings.randomMode) {
        driver.storeText(std::string(keys::kSingleDifficulty), settings.difficulty);
        driver.storeText(std::string(keys::kSingleOpponent), players);
        driver.storeText(std::string(keys::kRandom), "N");
        return;
    }
    driver.storeText(std::string(keys::kSingleOpponent), players);
    int avatar = static_cast<int>(seed % 16) + 1;
    driver.storeText(std::string(keys::kOppoAvatar), std::to_string(avatar));
    driver.storeText(std::string(keys::kOppoName), "SIM" + std::to_string(seed % 1000));
    driver.storeText(std::string(keys::kRandom), "Y");
    driver.storeText(std::string(keys::kSingleDifficulty), settings.difficulty);
}

// The level panels and the end panels, each with the control that leads on from it.
struct WayOn {
    const char* panel;
    const char* control;
};
constexpr WayOn kLevelWaysOn[] = {
    {"levelMain", "levelNextLevel"},
    {"levelFailed", "levelPlayAgain"},
    {"winnerAnim", "wonReplay"},
    {"gameOverAnim", "replayButtonGO"},
};

// The store's count of lost matches in the statistics set of the match's mode.
int lostCount(Driver& driver, bool randomMode) {
    return driver.store().getInt(randomMode ? keys::kPlayerLostOn : keys::kPlayerLostOf, 0);
}

}  // namespace

MatchReport playMatch(Driver& driver, HumanBot& bot, const PlaySettings& settings, int number,
                      std::uint64_t seed) {
    MatchReport report;
    report.number = number;
    report.seed = seed;
    const bool levels = settings.mode == "level";
    report.level = levels ? (settings.level > 0 ? settings.level : (number - 1) % 12 + 1) : 0;
    driver.seed(seed);
    bot.reset();
    const int lostBefore = lostCount(driver, settings.randomMode);
    const std::uint64_t firstFrame = driver.host().frameCount();
    if (levels) {
        // The main menu stored the player count; the level selection opens the stored level.
        driver.storeText(std::string(keys::kSingleOpponent), std::to_string(settings.players));
        driver.storeInt(std::string(keys::kLevel), report.level);
        driver.open("LevelGame");
    } else if (driver.host().hasScreen("MainMenu")) {
        startFromMenu(driver, settings);
    } else {
        writeSettings(driver, settings, seed);
    }
    if (!levels && driver.host().currentScreen() != "MainGame") driver.open("MainGame");

    Scene* scene = driver.host().scene();
    ObjectHandle gameOverPanel = scene ? scene->find("gameOverAnim") : ObjectHandle{};
    ObjectHandle completePanel = levels && scene ? scene->find("levelMain") : ObjectHandle{};
    ObjectHandle failurePanel = levels && scene ? scene->find("levelFailed") : ObjectHandle{};
    std::string levelResult;
    const auto limit =
        static_cast<std::uint64_t>(std::ceil(settings.gameSecondsLimit / settings.deltaTime));
    const auto tail =
        static_cast<std::uint64_t>(std::ceil(settings.tailSeconds / settings.deltaTime));
    // A level panel over a board that is not cleared is read in a moment.
    const auto panelTail =
        static_cast<std::uint64_t>(std::ceil(settings.panelTailSeconds / settings.deltaTime));
    std::uint64_t endedAt = 0;
    bool ended = false;
    std::string winnerAtEnd;
    const std::uint64_t opening = driver.screensOpened();
    const MatchView match(driver.host());
    for (std::uint64_t f = 0; f < limit; ++f) {
        bot.act(driver);
        driver.frame(settings.deltaTime);
        if (!ended) {
            if (driver.screensOpened() != opening) break;  // the screen changed under us
            // The level panels hang from the interface root, which always shows.
            if (levels && completePanel.isShown())
                levelResult = "complete";
            else if (levels && failurePanel.isShown())
                levelResult = "failed";
            // A match without a result names no winner ("NA"); no match names none at all ("").
            const bool decided = !match.present() || match.decided();
            if (decided || gameOverPanel.isActiveInHierarchy() || !levelResult.empty()) {
                ended = true;
                endedAt = f;
                winnerAtEnd = match.winner();
            }
        } else if (f - endedAt >= (levelResult.empty() || gameOverPanel.isActiveInHierarchy()
                                       ? tail
                                       : panelTail)) {
            break;
        }
    }

    readMatchEnd(report, driver, match, opening, firstFrame);
    if (levels && ended && driver.screensOpened() == opening && match.present()) {
        // The player leaves through the panel on the screen, as a person would.
        for (const WayOn& way : kLevelWaysOn) {
            if (!scene->find(way.panel).isActiveInHierarchy()) continue;
            const std::uint64_t before = driver.screensOpened();
            driver.tap(way.control);
            for (int f = 0; f < 600 && driver.screensOpened() == before; ++f)
                driver.frame(settings.deltaTime);
            break;
        }
        report.frames = driver.host().frameCount() - firstFrame;
    }
    if (!ended) {
        report.stalled = true;
        report.result = "stalled";
    } else if (!levelResult.empty()) {
        report.result = levelResult;
    } else if (resultOfWinner(winnerAtEnd) == "draw" && !levels &&
               lostCount(driver, settings.randomMode) > lostBefore) {
        report.result = "lost";  // the bot never quits: a missed turn
    } else {
        report.result = resultOfWinner(winnerAtEnd);
    }
    return report;
}

void readMatchEnd(MatchReport& report, Driver& driver, const MatchView& match,
                  std::uint64_t opening, std::uint64_t firstFrame) {
    report.frames = driver.host().frameCount() - firstFrame;
    const MatchView last = driver.screensOpened() == opening ? match : MatchView();
    report.winner = last.present() ? std::string(last.winner()) : std::string("-");
    report.seq = {last.seqCount(1), last.seqCount(2), last.seqCount(3)};
    report.turns = last.usedCards();
}

std::string resultOfWinner(const std::string& winnerAtEnd) {
    if (winnerAtEnd == "player1") return "won";
    if (winnerAtEnd == "player2" || winnerAtEnd == "player3") return "wonlost";
    return "draw";
}

}  // namespace jl::sim

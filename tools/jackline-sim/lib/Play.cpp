// Whole simulated matches.
#include "Play.h"

#include <cmath>

#include "scenario/MatchAccess.h"
#include "state/StoredKeys.h"

namespace jl::sim {
namespace {

void writeSettings(Driver& driver, const PlaySettings& settings, std::uint64_t seed, int level) {
    const std::string players = std::to_string(settings.players);
    if (settings.mode == PlayMode::Level) {
        // The main menu stored the player count; the level selection opens the stored level.
        driver.storeText(std::string(keys::kSingleOpponent), players);
        driver.storeInt(std::string(keys::kLevel), level);
        return;
    }
    if (!settings.randomMode) {
        // The main menu's difficulty choice.
        driver.storeText(std::string(keys::kSingleDifficulty), settings.difficulty);
        driver.storeText(std::string(keys::kSingleOpponent), players);
        driver.storeText(std::string(keys::kRandom), "N");
        return;
    }
    // The main menu stored the player count before opponent matching, which then stores the
    // presented opponent in this order.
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

const PlayModeInfo* findPlayMode(std::string_view name) {
    for (const PlayModeInfo& info : kPlayModes) {
        if (info.name == name) return &info;
    }
    return nullptr;
}

const PlayModeInfo& playModeInfo(PlayMode mode) {
    for (const PlayModeInfo& info : kPlayModes) {
        if (info.mode == mode) return info;
    }
    return kPlayModes.front();
}

MatchReport playMatch(Driver& driver, HumanBot& bot, const PlaySettings& settings, int number,
                      std::uint64_t seed) {
    MatchReport report;
    report.number = number;
    report.seed = seed;
    const bool levels = settings.mode == PlayMode::Level;
    report.level = settings.level > 0 ? settings.level : (number - 1) % 12 + 1;
    driver.seed(seed);
    writeSettings(driver, settings, seed, report.level);
    bot.reset();
    const int lostBefore = lostCount(driver, settings.randomMode);
    const std::uint64_t firstFrame = driver.host().frameCount();
    driver.open(std::string(playModeInfo(settings.mode).screen));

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
            const std::string& winner = match.winner();
            // The level panels hang from the interface root, which always shows.
            if (completePanel.isShown())
                levelResult = "complete";
            else if (failurePanel.isShown())
                levelResult = "failed";
            if (winner != "NA" || gameOverPanel.isActiveInHierarchy() || !levelResult.empty()) {
                ended = true;
                endedAt = f;
                winnerAtEnd = winner;
            }
        } else if (f - endedAt >= (levelResult.empty() || gameOverPanel.isActiveInHierarchy()
                                       ? tail
                                       : panelTail)) {
            break;
        }
    }

    report.frames = driver.host().frameCount() - firstFrame;
    // A screen that changed under the match took its controller with it.
    const MatchView last = driver.screensOpened() == opening ? match : MatchView();
    report.winner = last.present() ? last.winner() : std::string("-");
    report.seq = {last.seqCount(1), last.seqCount(2), last.seqCount(3)};
    report.turns = last.usedCards();
    if (levels && ended && last.present()) {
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
    } else if (winnerAtEnd == "player1") {
        report.result = "won";
    } else if (winnerAtEnd == "player2" || winnerAtEnd == "player3") {
        report.result = "wonlost";
    } else if (!levels && lostCount(driver, settings.randomMode) > lostBefore) {
        report.result = "lost";  // the bot never quits: a missed turn
    } else {
        report.result = "draw";
    }
    return report;
}

}  // namespace jl::sim

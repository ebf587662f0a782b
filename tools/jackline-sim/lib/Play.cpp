// Whole simulated matches.
#include "Play.h"

#include <cmath>

#include "scenario/MatchAccess.h"
#include "state/StoredKeys.h"

namespace jl::sim {
namespace {

void writeSettings(Driver& driver, const PlaySettings& settings, std::uint64_t seed) {
    const std::string players = std::to_string(settings.players);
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

bool leadStandard(Driver& driver, const PlaySettings& settings, std::uint64_t seed) {
    writeSettings(driver, settings, seed);
    driver.open("MainGame");
    return true;
}

// The main menu stored the player count; opponent matching finds the opponent and opens the
// match when its countdown ends. A balance below a match's 500 coins shows the out-of-coins
// panel, and the player watches its ad.
bool leadRandom(Driver& driver, const PlaySettings& settings, std::uint64_t) {
    driver.storeText(std::string(keys::kSingleOpponent), std::to_string(settings.players));
    const std::uint64_t opening = driver.screensOpened();
    driver.open("RandomPlayer");
    Scene* scene = driver.host().scene();
    ObjectHandle getCoins = scene ? scene->find("getCoins") : ObjectHandle{};
    const auto limit = static_cast<std::uint64_t>(std::ceil(60.0 / settings.deltaTime));
    const auto tapEvery = static_cast<std::uint64_t>(std::ceil(0.5 / settings.deltaTime));
    for (std::uint64_t f = 0; f < limit; ++f) {
        if (driver.screensOpened() != opening + 1)
            return driver.host().currentScreen() == "MainGame";
        if (f % tapEvery == tapEvery - 1 && getCoins.isActiveInHierarchy()) driver.tap("getCoins");
        driver.frame(settings.deltaTime);
    }
    return false;
}

// The store's count of lost matches in the statistics set of the match's mode.
int lostCount(Driver& driver, bool randomMode) {
    return driver.store().getInt(randomMode ? keys::kPlayerLostOn : keys::kPlayerLostOf, 0);
}

}  // namespace

const std::vector<PlayMode>& playModes() {
    static const std::vector<PlayMode> modes{
        {"standard",
         "the main menu's difficulty choice opens \"MainGame\" (with --random-mode: "
         "as opponent matching writes its settings)",
         leadStandard},
        {"random", "\"RandomPlayer\" finds the opponent and opens \"MainGame\" after its countdown",
         leadRandom},
    };
    return modes;
}

const PlayMode* findPlayMode(std::string_view name) {
    for (const PlayMode& mode : playModes()) {
        if (mode.name == name) return &mode;
    }
    return nullptr;
}

MatchReport playMatch(Driver& driver, HumanBot& bot, const PlaySettings& settings, int number,
                      std::uint64_t seed) {
    MatchReport report;
    report.number = number;
    report.seed = seed;
    driver.seed(seed);
    bot.reset();
    const PlayMode* mode = findPlayMode(settings.mode);
    const bool randomMode = settings.randomMode || settings.mode == "random";
    const int lostBefore = lostCount(driver, randomMode);
    const std::uint64_t firstFrame = driver.host().frameCount();
    if (!mode || !mode->lead(driver, settings, seed)) {
        report.frames = driver.host().frameCount() - firstFrame;
        report.stalled = true;
        report.result = "stalled";
        report.winner = "-";
        return report;
    }

    Scene* scene = driver.host().scene();
    ObjectHandle gameOverPanel = scene ? scene->find("gameOverAnim") : ObjectHandle{};
    const auto limit =
        static_cast<std::uint64_t>(std::ceil(settings.gameSecondsLimit / settings.deltaTime));
    const auto tail =
        static_cast<std::uint64_t>(std::ceil(settings.tailSeconds / settings.deltaTime));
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
            if (winner != "NA" || gameOverPanel.isActiveInHierarchy()) {
                ended = true;
                endedAt = f;
                winnerAtEnd = winner;
            }
        } else if (f - endedAt >= tail) {
            break;
        }
    }

    report.frames = driver.host().frameCount() - firstFrame;
    // A screen that changed under the match took its controller with it.
    const MatchView last = driver.screensOpened() == opening ? match : MatchView();
    report.winner = last.present() ? last.winner() : std::string("-");
    report.seq = {last.seqCount(1), last.seqCount(2), last.seqCount(3)};
    report.turns = last.usedCards();
    if (!ended) {
        report.stalled = true;
        report.result = "stalled";
    } else if (winnerAtEnd == "player1") {
        report.result = "won";
    } else if (winnerAtEnd == "player2" || winnerAtEnd == "player3") {
        report.result = "wonlost";
    } else if (lostCount(driver, randomMode) > lostBefore) {
        report.result = "lost";  // the bot never quits: a missed turn
    } else {
        report.result = "draw";
    }
    return report;
}

}  // namespace jl::sim

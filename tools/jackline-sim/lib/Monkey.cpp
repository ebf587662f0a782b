// The monkey.
#include "Monkey.h"

#include <array>
#include <string_view>

#include "rules/Geometry.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/SeededRandom.h"
#include "scenario/MatchAccess.h"
#include "state/StoredKeys.h"

namespace jl::sim {
namespace {

constexpr std::array<std::string_view, 8> kLeavingControls{
    "exitGame",  "quitYes",   "quitNo",        "quitCancel",
    "wonCancel", "wonReplay", "closeButtonGO", "replayButtonGO"};
constexpr std::array<std::string_view, 3> kDifficulties{"easy", "medium", "hard"};
// The menu's controls, so that the monkey reaches every screen the menu leads to.
constexpr std::array<std::string_view, 20> kMenuControls{
    "singlePlayer", "player1",    "player2",  "easy",          "medium", "hard",     "backButton",
    "multiPlayer",  "claim",      "doubleUp", "rewardsCancel", "ssNext", "rateNow",  "rateLater",
    "levelPopup",   "storePopup", "setting",  "sound",         "stats",  "howToPlay"};

void writeMatchSettings(Driver& driver, SeededRandom& random) {
    bool randomMode = random.range(0, 4) == 0;
    std::string difficulty(kDifficulties[static_cast<std::size_t>(random.range(0, 3))]);
    driver.storeText(std::string(keys::kSingleOpponent), std::to_string(random.range(2, 4)));
    if (randomMode) {
        driver.storeText(std::string(keys::kOppoAvatar), std::to_string(random.range(1, 17)));
        driver.storeText(std::string(keys::kOppoName), "MONKEY");
        driver.storeText(std::string(keys::kRandom), "Y");
        driver.storeText(std::string(keys::kSingleDifficulty), difficulty);
    } else {
        driver.storeText(std::string(keys::kSingleDifficulty), difficulty);
        driver.storeText(std::string(keys::kRandom), "N");
    }
}

std::string randomSceneName(Driver& driver, SeededRandom& random) {
    Scene* scene = driver.host().scene();
    if (!scene || scene->createdCount() == 0) return "nothing";
    for (int attempt = 0; attempt < 8; ++attempt) {
        auto index =
            static_cast<std::uint32_t>(random.range(0, static_cast<int>(scene->createdCount())));
        const SceneObject* object = scene->get(ObjectId{index});
        if (object && !object->destroyed && !object->name.empty()) return object->name;
    }
    return "nothing";
}

std::string pickName(Driver& driver, SeededRandom& random) {
    int kind = random.range(0, 100);
    if (kind < 30) return randomSceneName(driver, random);
    if (kind < 60) {
        int cell = random.range(0, 100);
        return std::to_string(idNoOf(cell));
    }
    if (kind < 70) return "card" + std::to_string(random.range(1, 6));
    if (kind < 80) return std::string(kMenuControls[static_cast<std::size_t>(random.range(0, 20))]);
    if (kind < 92)
        return std::string(kLeavingControls[static_cast<std::size_t>(random.range(0, 8))]);
    // Names that exist nowhere, some of them close to real ones.
    switch (random.range(0, 4)) {
        case 0:
            return "card" + std::to_string(random.range(6, 100));
        case 1:
            return std::to_string(random.range(118, 1000));
        case 2:
            return "";
        default:
            return "nowhere_" + std::to_string(random.range(0, 1000));
    }
}

// A name as a player might type one: mostly letters and digits of a fitting length, now and
// then too short, too long or with characters the field refuses.
std::string typedName(SeededRandom& random) {
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-!";
    std::string name;
    for (int n = random.range(0, 13); n > 0; --n)
        name +=
            kLetters[static_cast<std::size_t>(random.range(0, static_cast<int>(kLetters.size())))];
    return name;
}

// How often the game was asked to quit (the back key on the menu); 0 on other devices.
int quitsSoFar(Driver& driver) {
    auto* device = dynamic_cast<HeadlessDevice*>(&driver.host().platform().device);
    return device ? device->quits : 0;
}

bool matchOver(Driver& driver) {
    MatchView match(driver.host());
    if (!match.present()) return false;
    if (match.winner() != "NA") return true;
    Scene* scene = driver.host().scene();
    return scene && scene->findActive("gameOverAnim");
}

}  // namespace

MonkeyReport runMonkey(Driver& driver, std::uint64_t frames, std::uint64_t seed) {
    MonkeyReport report;
    SeededRandom random(seed ^ 0x5bd1e9955bd1e995ULL);
    driver.seed(seed);
    const std::string start = driver.host().hasScreen("MainMenu") ? "MainMenu" : "MainGame";
    auto restart = [&] {
        if (start == "MainGame") writeMatchSettings(driver, random);
        // Now and then the game starts as for a new player, who is offered the tutorial.
        if (random.range(0, 3) == 0) driver.storeText(std::string(keys::kDemo), "No");
        driver.open(start);
        ++report.screensOpened[start];
    };
    restart();
    std::uint64_t lastOpening = driver.screensOpened();
    std::uint64_t overSince = 0;
    bool over = false;
    constexpr std::uint64_t kPatience = 3600;  // frames of a finished match without a way on
    // The tutorial leads on only through the moves it points at, which random taps seldom
    // make: after half a minute in it the player closes the game and starts it again.
    constexpr std::uint64_t kTutorialPatience = 1800;
    std::uint64_t openedAt = 0;

    int quits = quitsSoFar(driver);
    for (std::uint64_t f = 0; f < frames; ++f) {
        if (random.range(0, 6) == 0) {
            ++report.taps;
            if (driver.tap(pickName(driver, random))) ++report.tapsThatHit;
        }
        // A name typed into the profile's field where it shows, and often saved.
        if (random.range(0, 60) == 0 && driver.type("playerInput", typedName(random))) {
            ++report.namesTyped;
            if (random.range(0, 2) == 0 && driver.tap("save")) ++report.tapsThatHit;
        }
        if (random.range(0, 900) == 0) driver.keyBack();
        driver.frame(1.0f / 60.0f);
        ++report.frames;
        // The game quit: it is started again, as a player would.
        if (quitsSoFar(driver) != quits) {
            quits = quitsSoFar(driver);
            ++report.quits;
            restart();
            lastOpening = driver.screensOpened();
            over = false;
            continue;
        }
        if (driver.screensOpened() != lastOpening) {
            lastOpening = driver.screensOpened();
            ++report.screensOpened[driver.host().currentScreen()];
            over = false;
            openedAt = f;
        }
        if (driver.host().currentScreen() == "DemoMainGame" && f - openedAt > kTutorialPatience) {
            restart();
            ++report.restarts;
            lastOpening = driver.screensOpened();
            openedAt = f;
            continue;
        }
        if (driver.host().currentScreen().empty()) {
            restart();
            ++report.restarts;
            lastOpening = driver.screensOpened();
            continue;
        }
        // Every frame would be costly; a finished match is looked for now and then.
        if ((f & 63) == 0) {
            bool nowOver = matchOver(driver);
            if (nowOver && !over) overSince = f;
            over = nowOver;
            if (over && f - overSince > kPatience) {
                restart();
                ++report.restarts;
                lastOpening = driver.screensOpened();
                over = false;
            }
        }
    }
    return report;
}

}  // namespace jl::sim

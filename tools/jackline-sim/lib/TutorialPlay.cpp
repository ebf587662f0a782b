// Whole tutorials played by their pointers.
#include "TutorialPlay.h"

#include <cmath>
#include <optional>
#include <string>

#include "rules/Geometry.h"
#include "scenario/MatchAccess.h"
#include "state/StoredKeys.h"

namespace jl::sim {
namespace {

// Plays one tutorial match from start to finish by reading where its pointer objects stand on
// screen. Each turn the pointer's position is matched to a hand slot, that slot is tapped, and
// only then is the target cell looked up and tapped. Positions are compared with a small tolerance
// because they are floats. The frame loop ends on a refused move, a screen change, the frame limit
// or a short tail after the match ends.
bool near(float a, float b) {
    return std::abs(a - b) < 1e-3f;
}

// The hand slot a shown slot pointer stands over.
std::optional<std::string> pointedSlot(Scene& scene) {
    // Only x is compared, so a pointer may stand above or below its card. An active pointer that
    // matches no slot is passed over for the next one.
    for (int k = 1; k <= 5; ++k) {
        ObjectHandle pointer = scene.find("demoHand" + std::to_string(k));
        if (!pointer.isActiveInHierarchy()) continue;
        for (int s = 1; s <= 5; ++s) {
            ObjectHandle slot = scene.find("card" + std::to_string(s));
            if (near(slot.position().x, pointer.position().x)) return slot.name();
        }
    }
    return std::nullopt;
}

std::optional<std::string> cellAt(Scene& scene, Vec3 at) {
    for (int i = 0; i < kBoardCells; ++i) {
        const std::string name = std::to_string(idNoOf(i));
        Vec3 cell = scene.find(name).position();
        if (near(cell.x, at.x) && near(cell.y, at.y)) return name;
    }
    return std::nullopt;
}

// The ringed cell of a Jack's or the corner card's turn, or else the cell under the arrow.
std::optional<std::string> pointedCell(Scene& scene) {
    // The first active marker decides alone: if it stands over no cell the result is empty, and
    // the arrow is not tried.
    for (const char* name : {"demoHand6", "demoHand7", "bonusCardImage"}) {
        ObjectHandle pointer = scene.find(name);
        if (pointer.isActiveInHierarchy()) return cellAt(scene, pointer.position());
    }
    ObjectHandle arrow = scene.find("arrow1");
    // The arrow stands 6 units above the cell it means, so an arrow at y = 10 points to a cell at
    // y = 4.
    if (arrow.isActiveInHierarchy()) return cellAt(scene, arrow.position() - Vec3{0, 6, 0});
    return std::nullopt;
}

}  // namespace

MatchReport playTutorial(Driver& driver, const PlaySettings& settings, int number,
                         std::uint64_t seed) {
    MatchReport report;
    report.number = number;
    report.seed = seed;
    driver.seed(seed);
    driver.storeText(std::string(keys::kSingleOpponent), std::to_string(settings.players));
    driver.storeText(std::string(keys::kSingleDifficulty), settings.difficulty);
    driver.storeText(std::string(keys::kRandom), "N");
    const std::uint64_t firstFrame = driver.host().frameCount();
    driver.open("DemoMainGame");
    const std::uint64_t opening = driver.screensOpened();
    const MatchView match(driver.host());
    Scene* scene = driver.host().scene();
    // Rounded up to whole frames: 10 seconds at 0.25 per frame gives 40.
    const auto limit =
        static_cast<std::uint64_t>(std::ceil(settings.gameSecondsLimit / settings.deltaTime));
    const auto tail =
        static_cast<std::uint64_t>(std::ceil(settings.tailSeconds / settings.deltaTime));
    bool ended = false, stuck = false;
    std::uint64_t endedAt = 0;
    std::string winnerAtEnd;
    if (scene && match.present()) {
        driver.tap("tutoPlay");
        for (std::uint64_t f = 0; f < limit; ++f) {
            if (!ended && match.currentPlayer() == "player1" && !match.p1Played() &&
                match.winner() == "NA") {
                const auto slot = pointedSlot(*scene);
                if (slot) driver.tap(*slot);
                const auto cell = slot ? pointedCell(*scene) : std::nullopt;
                if (cell) driver.tap(*cell);
                // This one check covers a missing slot, a missing cell and a refused tap.
                if (!match.p1Played()) {
                    stuck = true;
                    break;
                }
            }
            driver.frame(settings.deltaTime);
            // Must come before the scene is used again, since the pointer was taken from the
            // screen opened above.
            if (driver.screensOpened() != opening) break;
            if (!ended &&
                (match.winner() != "NA" || scene->find("gameOverAnim").isActiveInHierarchy())) {
                ended = true;
                endedAt = f;
                // Copied now, so the tail frames cannot change the result.
                winnerAtEnd = std::string(match.winner());
            } else if (ended && f - endedAt >= tail) {
                break;
            }
        }
    }
    readMatchEnd(report, driver, match, opening, firstFrame);
    // Also reached when the loop never ran, the limit ran out or the screen changed before an end
    // was seen.
    if (!ended || stuck) {
        report.stalled = true;
        report.result = "stalled";
    } else {
        report.result = resultOfWinner(winnerAtEnd);
    }
    return report;
}

}  // namespace jl::sim

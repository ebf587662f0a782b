// The simulated human: looks at the screen, taps like a person.
#include "Bot.h"

#include <algorithm>

#include "rules/Geometry.h"
#include "scenario/MatchAccess.h"

namespace jl::sim {
namespace {

constexpr std::array<std::array<int, 2>, 4> kAxes{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};
const std::string kHuman = "player1";

using Board = std::vector<Cards>;

// The board as the bot's reckoning needs it, read once per decision: who holds each cell
// (1 to 3, -1 for a chip of no known player) and whether it is free.
struct Grid {
    std::array<signed char, 100> owner{};
    std::array<bool, 100> free{};
};

int playerNumber(const std::string& player) {
    if (player.size() == 7 && player.compare(0, 6, "player") == 0 && player[6] >= '1' &&
        player[6] <= '3')
        return player[6] - '0';
    return -1;
}

Grid gridOf(const Board& board) {
    Grid grid;
    for (int i = 0; i < 100 && i < static_cast<int>(board.size()); ++i) {
        const Cards& cell = board[static_cast<std::size_t>(i)];
        grid.free[i] = cell.status == "Y";
        grid.owner[i] = static_cast<signed char>(grid.free[i] ? 0 : playerNumber(cell.playerName));
    }
    return grid;
}

bool onBoard(int row, int column) {
    return row >= 0 && row < 10 && column >= 0 && column < 10;
}

// Chips of the player in a row from the cell outward (the cell itself not counted); with
// `usable`, free cells count too, up to four.
int walk(const Grid& grid, int index, int dr, int dc, int player, bool usable) {
    int row = rowOf(index) + dr, column = columnOf(index) + dc, count = 0;
    while (onBoard(row, column) && count < 4) {
        const int next = row * 10 + column;
        const bool counts =
            (!grid.free[next] && grid.owner[next] == player) || (usable && grid.free[next]);
        if (!counts) break;
        ++count;
        row += dr;
        column += dc;
    }
    return count;
}

// The longest line of the player's chips that a chip on the cell would belong to.
int longestRun(const Grid& grid, int index, int player) {
    int best = 0;
    for (const auto& axis : kAxes) {
        best = std::max(best, 1 + walk(grid, index, axis[0], axis[1], player, false) +
                                  walk(grid, index, -axis[0], -axis[1], player, false));
    }
    return best;
}

// How much a chip of the human on a free cell helps: long own lines with room for five count
// most, a completed line most of all; blocking an opponent's line counts a little.
double placementScore(const Grid& grid, int index, int players) {
    double score = 0;
    for (const auto& axis : kAxes) {
        int run = 1 + walk(grid, index, axis[0], axis[1], 1, false) +
                  walk(grid, index, -axis[0], -axis[1], 1, false);
        int room = 1 + walk(grid, index, axis[0], axis[1], 1, true) +
                   walk(grid, index, -axis[0], -axis[1], 1, true);
        if (room >= 5) score += run * run * run;
        if (run >= 5) score += 1000;
    }
    for (int p = 2; p <= players; ++p) {
        int run = longestRun(grid, index, p) - 1;
        score += 0.5 * run * run;
    }
    return score;
}

}  // namespace

HumanBot::HumanBot(std::uint64_t seed) : random_(seed ^ 0x9e3779b97f4a7c15ULL), match_() {}

void HumanBot::reset() {
    boundOpening_ = UINT64_MAX;
    phase_ = Phase::Idle;
    cooldown_ = 0;
    turnMark_ = -1;
}

void HumanBot::bindScreen(Driver& driver) {
    boundOpening_ = driver.screensOpened();
    phase_ = Phase::Idle;
    cooldown_ = 0;
    turnMark_ = -1;
    slots_.fill(ObjectHandle{});
    cells_.fill(ObjectHandle{});
    swapAnimation_ = ObjectHandle{};
    goalPopup_ = ObjectHandle{};
    match_ = MatchView();
    Scene* scene = driver.host().scene();
    if (!scene) return;
    for (int k = 0; k < 5; ++k)
        slots_[static_cast<std::size_t>(k)] = scene->find("card" + std::to_string(k + 1));
    for (ObjectHandle cell : scene->findByTag("BoardCard")) {
        std::string name = cell.name();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos ||
            name.size() > 3)
            continue;
        int idNo = std::stoi(name);
        int row = idNo / 12, column = idNo % 12;
        if (onBoard(row, column)) cells_[static_cast<std::size_t>(row * 10 + column)] = cell;
    }
    swapAnimation_ = scene->find("swapAnimObject");
    goalPopup_ = scene->find("levelStart");
    match_ = MatchView(driver.host());
}

void HumanBot::tap(Driver& driver, const std::string& name) {
    ++counts_.taps;
    driver.tap(name);
}

void HumanBot::wait(int lowFrames, int highFrames) {
    cooldown_ = random_.range(lowFrames, highFrames + 1);
}

std::string HumanBot::slotCard(int slot) const {
    const ObjectHandle& object = slots_[static_cast<std::size_t>(slot)];
    if (!object.isActiveInHierarchy()) return {};
    return object.imageName();
}

std::vector<int> HumanBot::highlightedCells() const {
    std::vector<int> lit;
    for (int i = 0; i < 100; ++i) {
        Color tint = cells_[static_cast<std::size_t>(i)].tint();
        if (tint.r > 0.9f && tint.g > 0.85f && tint.g < 0.97f && tint.b < 0.1f) lit.push_back(i);
    }
    return lit;
}

HumanBot::Plan HumanBot::choose() const {
    const Board& board = match_.catalogue();
    const auto& cards = board;
    const Grid grid = gridOf(board);
    int players = 2;
    for (const Cards& cell : cards) {
        if (cell.playerName == "player3") players = 3;
    }
    Plan numbered, twoEyed, oneEyed;
    int breakRun = 0, completeRun = 0;
    for (int slot = 0; slot < 5; ++slot) {
        std::string card = slotCard(slot);
        if (card.empty()) continue;
        for (int i = 0; i < 100; ++i) {
            const Cards& cell = cards[static_cast<std::size_t>(i)];
            // Ties go to a little noise, so that equal cells are not always taken in board order.
            double noise = (static_cast<double>((i * 7919 + slot * 104729) % 97)) / 200.0;
            if (card == "j1") {
                if (cell.status != "R" || cell.playerName == kHuman) continue;
                int run = longestRun(grid, i, playerNumber(cell.playerName));
                if (run + noise > oneEyed.score) {
                    oneEyed = {slot, i, run + noise, true};
                    breakRun = run;
                }
            } else if (cell.status == "Y" && (card == "j2" || cell.cardName == card)) {
                double score = placementScore(grid, i, players) + noise;
                Plan& best = card == "j2" ? twoEyed : numbered;
                if (score > best.score) {
                    best = {slot, i, score, card == "j2"};
                    if (card == "j2") completeRun = longestRun(grid, i, 1);
                }
            }
        }
    }
    // Jacks are kept for when they matter: breaking a line of four, completing a line.
    if (oneEyed.slot >= 0 && breakRun >= 4) return oneEyed;
    if (twoEyed.slot >= 0 && completeRun >= 5) return twoEyed;
    if (numbered.slot >= 0) return numbered;
    if (twoEyed.slot >= 0) return twoEyed;
    if (oneEyed.slot >= 0) return oneEyed;
    return {};
}

int HumanBot::refusedCellFor(const std::string& card) {
    const Board& board = match_.catalogue();
    const auto& cards = board;
    for (int attempt = 0; attempt < 30; ++attempt) {
        int i = random_.range(0, 100);
        const Cards& cell = cards[static_cast<std::size_t>(i)];
        bool refused = card == "j1"
                           ? (cell.status == "Y" || cell.playerName == kHuman || cell.status == "S")
                           : cell.status != "Y";
        if (refused) return i;
    }
    return -1;
}

void HumanBot::startTurn(Driver& driver) {
    if (stuck_) return;
    if (++attemptsThisTurn_ > 12) {
        stuck_ = true;  // nothing it tries works: leave the turn to the match's own rules
        return;
    }
    const Board& board = match_.catalogue();
    const auto& cards = board;
    // A dead card is exchanged first: tapping it swaps it for a new one.
    for (int slot = 0; slot < 5; ++slot) {
        std::string card = slotCard(slot);
        if (card.empty() || card == "j1" || card == "j2") continue;
        bool anyFree = false;
        for (int i = 0; i < 100 && !anyFree; ++i) {
            anyFree = cards[static_cast<std::size_t>(i)].cardName == card &&
                      cards[static_cast<std::size_t>(i)].status == "Y";
        }
        if (!anyFree) {
            ++counts_.swaps;
            tap(driver, "card" + std::to_string(slot + 1));
            plan_ = {slot, -1, 0, false};
            phase_ = Phase::Swapping;
            waited_ = 0;
            return;
        }
    }
    plan_ = choose();
    if (plan_.slot < 0) {
        wait(20, 40);  // no playable card: look again later
        return;
    }
    tap(driver, "card" + std::to_string(plan_.slot + 1));
    phase_ = Phase::CardTapped;
    wait(2, 8);
}

void HumanBot::afterCardTap(Driver& driver) {
    std::string card = slotCard(plan_.slot);
    if (!plan_.jack) {
        std::vector<int> lit = highlightedCells();
        if (lit.empty()) {
            ++counts_.unexpectedRefusals;
            phase_ = Phase::Idle;
            wait(5, 10);
            return;
        }
        int players = match_.totalPlayers();
        const Grid grid = gridOf(match_.catalogue());
        double best = -1;
        for (int i : lit) {
            double score = placementScore(grid, i, players);
            if (score > best) {
                best = score;
                plan_.cell = i;
            }
        }
    } else {
        ++counts_.jacks;
    }
    if (random_.range(0, 100) < 6) {
        int refused = refusedCellFor(card);
        if (refused >= 0) {
            ++counts_.refusedOnPurpose;
            tap(driver, std::to_string(idNoOf(refused)));
            phase_ = Phase::Refused;
            wait(3, 10);
            return;
        }
    }
    tap(driver, std::to_string(idNoOf(plan_.cell)));
    phase_ = Phase::Moved;
    waited_ = 0;
}

void HumanBot::act(Driver& driver) {
    if (boundOpening_ != driver.screensOpened()) bindScreen(driver);
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    // A level's goal popup is read, then closed.
    if (goalPopup_.valid()) {
        if (goalPopup_.isActiveInHierarchy()) {
            tap(driver, "LevelStart");
            return;
        }
        goalPopup_ = ObjectHandle{};  // closed for good
    }
    const MatchView& match = match_;
    if (!match.present() || match.winner() != "NA") return;
    if (match.usedCards() != turnMark_) {
        turnMark_ = match.usedCards();
        attemptsThisTurn_ = 0;
        stuck_ = false;
    }
    bool myMove = match.currentPlayer() == kHuman && !match.p1Played();
    switch (phase_) {
        case Phase::Idle:
            if (myMove) startTurn(driver);
            break;
        case Phase::CardTapped:
            if (myMove)
                afterCardTap(driver);
            else
                phase_ = Phase::Idle;
            break;
        case Phase::Refused:
            tap(driver, std::to_string(idNoOf(plan_.cell)));
            phase_ = Phase::Moved;
            waited_ = 0;
            break;
        case Phase::Moved:
            if (!myMove) {
                ++counts_.moves;
                phase_ = Phase::Idle;
            } else if (++waited_ > 20) {
                ++counts_.unexpectedRefusals;
                phase_ = Phase::Idle;
            }
            break;
        case Phase::Swapping:
            if ((++waited_ > 4 && !swapAnimation_.isActiveInHierarchy()) || waited_ > 400) {
                phase_ = Phase::Idle;
                wait(2, 6);
            }
            break;
    }
}

}  // namespace jl::sim

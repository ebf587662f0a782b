// The simulated human: looks at the screen, taps like a person.
#include "Bot.h"

#include <algorithm>

#include "BotChoice.h"
#include "ExpertSide.h"
#include "rules/Geometry.h"
#include "scenario/MatchAccess.h"

namespace jl::sim {
namespace {


using Board = std::vector<Cards>;

bool onBoard(int row, int column) {
    return row >= 0 && row < 10 && column >= 0 && column < 10;
}

}  // namespace

HumanBot::HumanBot(std::uint64_t seed, bool expert)
    : random_(seed ^ 0x9e3779b97f4a7c15ULL),
      expert_(expert),
      expertRandom_(humanExpertSeed(seed)),
      match_() {}

void HumanBot::reset() {
    // A value that no real count of opened screens reaches, so the next `act` binds again.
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
        // Only short, purely numeric names pass, so `std::stoi` can neither throw nor overflow.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos ||
            name.size() > 3)
            continue;
        int idNo = std::stoi(name);
        // Cell names count 12 to a row, the array 10: "25" is row 2, column 1 and lands at index
        // 21, while "10" gives column 10 and is skipped.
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
    // The upper bound of `range` is exclusive, so the 1 makes `highFrames` itself possible.
    cooldown_ = random_.range(lowFrames, highFrames + 1);
}

std::string_view HumanBot::slotCard(int slot) const {
    const ObjectHandle& object = slots_[static_cast<std::size_t>(slot)];
    if (!object.isActiveInHierarchy()) return {};
    // Shown, so it is there: its picture's name is read in place, as the handle would cut it.
    const std::string_view image = object.get()->image;
    const auto slash = image.rfind('/');
    return slash == std::string_view::npos ? image : image.substr(slash + 1);
}

std::vector<int> HumanBot::highlightedCells() const {
    std::vector<int> lit;
    lit.reserve(kBoardCells);
    for (int i = 0; i < 100; ++i) {
        // Read in place; a cell that is gone goes through the handle, which says so once.
        const ObjectHandle& cell = cells_[static_cast<std::size_t>(i)];
        const SceneObject* object = cell.get();
        const Color tint = object ? object->tint : cell.tint();
        if (tint.r > 0.9f && tint.g > 0.85f && tint.g < 0.97f && tint.b < 0.1f) lit.push_back(i);
    }
    return lit;
}

BotHand HumanBot::hand() const {
    BotHand hand;
    for (int slot = 0; slot < 5; ++slot) {
        const std::string_view card = slotCard(slot);
        if (!card.empty()) hand[slot] = cardNamed(card);
    }
    return hand;
}

BotPlan HumanBot::choose(const rules::Board& board, const BotHand& cards) {
    if (expert_) {
        const std::optional<rules::Move> move = chooseHumanExpertMove(
            board, cards,
            {match_.seqCount(1), match_.seqCount(2), match_.seqCount(3)}, match_.totalPlayers(),
            expertRandom_);
        if (!move) return {};
        const bool jack =
            *cards[move->slot] == rules::kOneEyedJack || *cards[move->slot] == rules::kTwoEyedJack;
        // An exchange is a tap on the dead card, as the bot's own.
        return {move->slot, move->kind == rules::Move::Kind::Exchange ? -1 : move->cell, 0, jack};
    }
    // The bot counts a third player once it sees one of that player's marks.
    const int players = match_.ownsAnyRecord(rules::Player::Three) ? 3 : 2;
    return chooseBotPlan(board, cards, players);
}

int HumanBot::refusedCellFor(const std::string& card) {
    const rules::Board& board = match_.board();
    for (int attempt = 0; attempt < 30; ++attempt) {
        int i = random_.range(0, 100);
        bool refused = card == "j1" ? (board.isFree(i) || board.ownedBy(i, rules::Player::One) ||
                                       board.inSequence(i))
                                    : !board.isFree(i);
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
    // A dead card is exchanged first: tapping it swaps it for a new one. The expert names its
    // exchange as its move.
    // The board and the hand are read once: nothing changes them before the card is tapped.
    const rules::Board board = match_.board();
    const BotHand cards = hand();
    Plan expertPlan;
    if (expert_) expertPlan = choose(board, cards);
    const int dead = expert_ ? (expertPlan.slot >= 0 && expertPlan.cell < 0 ? expertPlan.slot : -1)
                             : deadSlot(board, cards);
    if (dead >= 0) {
        ++counts_.swaps;
        tap(driver, "card" + std::to_string(dead + 1));
        plan_ = {dead, -1, 0, false};
        phase_ = Phase::Swapping;
        waited_ = 0;
        return;
    }
    plan_ = expert_ ? expertPlan : choose(board, cards);
    if (plan_.slot < 0) {
        wait(20, 40);  // no playable card: look again later
        return;
    }
    tap(driver, "card" + std::to_string(plan_.slot + 1));
    phase_ = Phase::CardTapped;
    wait(2, 8);
}

void HumanBot::afterCardTap(Driver& driver) {
    const std::string card(slotCard(plan_.slot));
    if (!plan_.jack) {
        std::vector<int> lit = highlightedCells();
        // The expert's cell must be one the card lights.
        if (expert_ && std::find(lit.begin(), lit.end(), plan_.cell) == lit.end()) lit.clear();
        if (lit.empty()) {
            ++counts_.unexpectedRefusals;
            phase_ = Phase::Idle;
            wait(5, 10);
            return;
        }
        if (!expert_)
            plan_.cell = bestLitCell(match_.board(), lit, match_.totalPlayers());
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
    if (!match.present() || match.decided()) return;
    if (match.usedCards() != turnMark_) {
        turnMark_ = match.usedCards();
        attemptsThisTurn_ = 0;
        stuck_ = false;
    }
    bool myMove = match.humanOnTurn() && !match.p1Played();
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

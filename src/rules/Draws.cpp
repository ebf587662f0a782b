// The draws: random picks first, then a scan for the lowest free record.
#include "rules/Draws.h"

#include <array>

#include "rules/Hands.h"

namespace jl::rules {

namespace {
constexpr int kDrawAttempts = 22;
constexpr int kScanFromAttempt = 21;
constexpr int kSwapPicks = 10;
// A random pick covers indices 0..106: the last two-eyed Jack, 107, only comes by a scan.
constexpr int kRandomPickEnd = 107;
constexpr int kEasyPickEnd = 99;  // no Jack and not the corner 99
// The practice deal's scripted first picks: "d6", "d6", "j2", "dk", "da" on a fresh board.
constexpr std::array<int, 5> kTrialPicks{1, 34, 106, 7, 8};

// The medium allowance is taken before the free test: a played Jack that comes up still uses
// one up.
bool passesComputerDrawTests(const Board& board, const std::vector<int>& hands, int candidate,
                             Player p, Difficulty difficulty, JackAllowance& jacks) {
    if (candidate < 0 || candidate >= kCatalogueSize) return false;
    if (difficulty == Difficulty::Medium && isJack(candidate) && !inAnyHand(hands, candidate)) {
        int& allowed = jacks.taken[p == Player::Three ? 2 : 1];
        if (allowed >= 2) return false;
        ++allowed;
    }
    return isDrawable(board, hands, candidate);
}
}  // namespace

int lowestDrawable(const Board& board, const std::vector<int>& hands, int limit) {
    for (int i = 0; i < limit && i < kCatalogueSize; ++i) {
        if (isDrawable(board, hands, i)) return i;
    }
    return -1;
}

int drawForHuman(const Board& board, const std::vector<int>& hands, Random& random, int* trialPicks,
                 const std::function<int(int)>& forced) {
    for (int attempt = 1; attempt <= kDrawAttempts; ++attempt) {
        int r = random.range(0, kRandomPickEnd);
        if (trialPicks && *trialPicks <= 4) r = kTrialPicks[(*trialPicks)++];
        if (attempt >= kScanFromAttempt) {
            r = lowestDrawable(board, hands, kCatalogueSize);
            if (r < 0) continue;
        }
        if (forced) r = forced(r);
        if (isDrawable(board, hands, r)) return r;
    }
    return -1;
}

int drawForComputer(const Board& board, const std::vector<int>& hands, Player p,
                    Difficulty difficulty, JackAllowance& jacks, Random& random) {
    const bool easy = difficulty == Difficulty::Easy;
    const int limit = easy ? kBoardCells : kCatalogueSize;
    for (int attempt = 1; attempt <= kDrawAttempts; ++attempt) {
        const int r = random.range(0, easy ? kEasyPickEnd : kRandomPickEnd);
        if (attempt >= kScanFromAttempt) {
            for (int i = 0; i < limit; ++i) {
                if (passesComputerDrawTests(board, hands, i, p, difficulty, jacks)) return i;
            }
        } else if (passesComputerDrawTests(board, hands, r, p, difficulty, jacks)) {
            return r;
        }
    }
    return -1;
}

int deadCardReplacement(const Board& board, const std::vector<int>& hands, Random& random) {
    for (int pick = 0; pick < kSwapPicks; ++pick) {
        const int r = random.range(0, kRandomPickEnd);
        if (isDrawable(board, hands, r)) return r;
    }
    return lowestDrawable(board, hands, kCatalogueSize);
}

int RandomDraws::draw(const Board& board, const std::vector<int>& hands, Player p) {
    if (p == Player::One) return drawForHuman(board, hands, random_);
    return drawForComputer(board, hands, p, difficulty_, jacks_, random_);
}

int RandomDraws::replacement(const Board& board, const std::vector<int>& hands, Player) {
    return deadCardReplacement(board, hands, random_);
}

}  // namespace jl::rules

// The one door to the standard match controller.
#include "scenario/MatchAccess.h"

#include "game/BoardTexts.h"
#include "game/CardsDatabase.h"
#include "game/PlayerScript.h"

namespace jl::sim {

// Looks up the match controller and the card catalogue once and answers reads through the pointers
// it found. Without a match most reads give a neutral value, such as 0 or an empty text, but slot
// and the setup methods use the controller untested, so callers must check present first. The view
// owns nothing, so it must not be kept beyond the objects it points to.
MatchView::MatchView(const ScreenHost& host) : match_(host.findComponent<PlayerScript>()) {
    if (match_) state_ = &match_->state;
    // Looked up apart from the controller, so a catalogue can be there without a match.
    if (const auto* database = host.findComponent<CardsDatabase>())
        catalogue_ = &database->cardsList;
}

const std::vector<Cards>& MatchView::catalogue() const {
    // Static, because the caller gets a reference that must stay valid after the return.
    static const std::vector<Cards> none;
    return catalogue_ ? *catalogue_ : none;
}

const rules::Board& MatchView::board() const {
    static const rules::Board empty;
    return state_ ? state_->board : empty;
}

std::optional<rules::Player> MatchView::owner(int index) const {
    return state_ ? state_->recordOwner(index) : std::nullopt;
}

bool MatchView::ownsAnyRecord(rules::Player player) const {
    if (!state_) return false;
    const int records = static_cast<int>(catalogue().size());
    for (int i = 0; i < records; ++i) {
        // A record without an owner gives an empty optional, which equals no player.
        if (state_->recordOwner(i) == player) return true;
    }
    return false;
}

std::string_view MatchView::statusText(int index) const {
    // The jl:: prefix picks the free function; the bare name would find this member.
    return state_ ? jl::statusText(*state_, index) : kStatusFree;
}

std::string MatchView::ownerText(int index) const {
    return state_ ? jl::ownerText(*state_, index) : std::string();
}

int MatchView::slotCount() const {
    return match_ ? static_cast<int>(match_->state.handCards.size()) : 0;
}
int MatchView::slot(int index) const {
    // The index is not checked: it must be from 0 to slotCount() - 1.
    return match_->state.handCards[static_cast<std::size_t>(index)];
}
std::vector<int> MatchView::slots() const {
    if (!match_) return {};
    return std::vector<int>(match_->state.handCards.begin(), match_->state.handCards.end());
}
int MatchView::seqCount(int player) const {
    if (!match_) return 0;
    // Any number other than 1 or 2 gives the third player's count.
    return player == 1   ? match_->state.seqP1
           : player == 2 ? match_->state.seqP2
                         : match_->state.seqP3;
}
std::string_view MatchView::winner() const {
    return match_ ? winnerName(match_->state.winner) : std::string_view{};
}
std::string_view MatchView::currentPlayer() const {
    return match_ ? rules::nameOf(match_->state.currentPlayer) : std::string_view{};
}
int MatchView::undos() const {
    return match_ ? match_->assist.undos : 0;
}

int MatchView::totalPlayers() const {
    return match_ ? match_->state.totalPlayers : 0;
}
std::vector<std::pair<std::string, float>> MatchView::timers() const {
    return match_ ? match_->timers() : std::vector<std::pair<std::string, float>>{};
}
void MatchView::setupChip(int index, const std::string& owner, const std::string& status) {
    match_->setupChip(index, owner, status);
}
void MatchView::setupFree(int index) {
    match_->setupFree(index);
}
void MatchView::setupHand(const std::string& player, const std::array<int, 5>& indices) {
    match_->setupHand(player, indices);
}
void MatchView::setupTurn(const std::string& player) {
    match_->setupTurn(player);
}

}  // namespace jl::sim

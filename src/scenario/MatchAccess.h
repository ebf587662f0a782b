// The one door to the standard match controller: the reads that queries, checks and the bot
// need, and the test-setup commands of the scripts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ScreenHost.h"
#include "game/Cards.h"
#include "game/MatchState.h"

namespace jl {
class PlayerScript;
}

namespace jl::sim {

// A view of the match controller of the host's current screen; not present on screens that
// have none. Cheap to make: it looks the controller up once.
class MatchView {
  public:
    MatchView() = default;  // no match
    explicit MatchView(const ScreenHost& host);

    bool present() const { return match_ != nullptr; }

    // The screen's catalogue, held by its CardsDatabase; empty on a screen without one.
    const std::vector<Cards>& catalogue() const;
    // The match's board; an empty one without a match.
    const rules::Board& board() const;
    // A record's owner (the chip's, or who played the Jack), none when free or without a match.
    std::optional<rules::Player> owner(int index) const;
    // Whether any record of the catalogue is the player's (a chip, or a Jack the player played).
    bool ownsAnyRecord(rules::Player player) const;
    // The record's texts as the answers, checks and hash write them: "Y", "R" or "S", and the
    // owner's name or "" ("Y" and "" on a screen without a match).
    std::string_view statusText(int index) const;
    std::string ownerText(int index) const;

    // Hand slots: 10 or 15 entries, each a catalogue index or 555.
    int slotCount() const;
    int slot(int index) const;
    std::vector<int> slots() const;
    int seqCount(int player) const;     // 1, 2 or 3
    std::string_view winner() const;  // "" without a match
    std::string_view currentPlayer() const;
    bool p1Played() const { return state_ && state_->p1Played; }
    // The questions the bot asks every frame, without comparing names: the match has its
    // result; the human ("player1") is on turn.
    bool decided() const { return state_ && state_->winner != rules::MatchResult::Undecided; }
    bool humanOnTurn() const { return state_ && state_->currentPlayer == rules::Player::One; }
    int usedCards() const { return state_ ? state_->usedCards : 0; }
    // How many times the human took a turn back in this match.
    int undos() const;
    int totalPlayers() const;
    std::vector<std::pair<std::string, float>> timers() const;

    // Test setup, as the scripts' setup commands describe it.
    void setupChip(int index, const std::string& owner, const std::string& status);
    void setupFree(int index);
    void setupHand(const std::string& player, const std::array<int, 5>& indices);
    void setupTurn(const std::string& player);

  private:
    PlayerScript* match_ = nullptr;
    // The match's state, a member of the controller: it lives exactly as long as match_.
    const MatchState* state_ = nullptr;
    const std::vector<Cards>* catalogue_ = nullptr;
};

// "player1", "player2" or "player3": the names a script may give a player.
inline bool isPlayer(std::string_view player) {
    return player == "player1" || player == "player2" || player == "player3";
}

}  // namespace jl::sim

// The words of the rules as types: players, the owner of a cell, the difficulty and the result.
// The texts the stored keys and the scene use ("player1", "easy", ...) are turned into these
// once, at the edge, and back only where something is shown or stored.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace jl::rules {

enum class Player : std::uint8_t { One, Two, Three };
inline constexpr int kMaxPlayers = 3;

// A cell's owner: nobody, or the player with the same number.
enum class CellOwner : std::uint8_t { None, One, Two, Three };

enum class Difficulty : std::uint8_t { Easy, Medium, Hard };

// A match is undecided until someone holds two sequences (a win) or nobody can go on (a draw).
enum class MatchResult : std::uint8_t {
    Undecided,
    PlayerOneWon,
    PlayerTwoWon,
    PlayerThreeWon,
    Draw
};

inline constexpr int indexOf(Player p) {
    return static_cast<int>(p);
}
inline constexpr Player playerAt(int index) {
    return static_cast<Player>(index);
}
inline constexpr CellOwner ownerOf(Player p) {
    return static_cast<CellOwner>(indexOf(p) + 1);
}
inline constexpr std::optional<Player> playerOf(CellOwner owner) {
    if (owner == CellOwner::None) return std::nullopt;
    return playerAt(static_cast<int>(owner) - 1);
}
inline constexpr MatchResult winOf(Player p) {
    return static_cast<MatchResult>(indexOf(p) + 1);
}
inline constexpr std::optional<Player> winnerOf(MatchResult result) {
    if (result == MatchResult::Undecided || result == MatchResult::Draw) return std::nullopt;
    return playerAt(static_cast<int>(result) - 1);
}

// The player after p among `players` (2 or 3).
inline constexpr Player nextPlayer(Player p, int players) {
    return playerAt((indexOf(p) + 1) % players);
}

// ---- The texts at the edge ----

inline constexpr std::array<std::string_view, kMaxPlayers> kPlayerNames{"player1", "player2",
                                                                        "player3"};
inline constexpr std::array<std::string_view, 3> kDifficultyNames{"easy", "medium", "hard"};

inline constexpr std::string_view nameOf(Player p) {
    return kPlayerNames[indexOf(p)];
}
inline constexpr std::string_view nameOf(Difficulty d) {
    return kDifficultyNames[static_cast<int>(d)];
}
// The owner as the catalogue writes it: "" for nobody.
inline constexpr std::string_view nameOf(CellOwner owner) {
    const auto player = playerOf(owner);
    return player ? nameOf(*player) : std::string_view{};
}

// The player a text names; none for any other text.
inline constexpr std::optional<Player> playerNamed(std::string_view name) {
    for (int i = 0; i < kMaxPlayers; ++i) {
        if (kPlayerNames[i] == name) return playerAt(i);
    }
    return std::nullopt;
}
inline constexpr CellOwner ownerNamed(std::string_view name) {
    const auto player = playerNamed(name);
    return player ? ownerOf(*player) : CellOwner::None;
}
// The difficulty a text names; none for any other text.
inline constexpr std::optional<Difficulty> difficultyIfNamed(std::string_view name) {
    for (int i = 0; i < static_cast<int>(kDifficultyNames.size()); ++i) {
        if (kDifficultyNames[i] == name) return static_cast<Difficulty>(i);
    }
    return std::nullopt;
}
// The difficulty the match plays a text at: any text but "easy" and "medium" plays as "hard",
// the strongest computer, as the computer's own tests of "easy" and "medium" leave it.
inline constexpr Difficulty difficultyNamed(std::string_view name) {
    return difficultyIfNamed(name).value_or(Difficulty::Hard);
}

}  // namespace jl::rules

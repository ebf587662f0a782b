// Each level's goal as data: the sequences the human and the first opponent must hold, what
// else the level asks, and what the failure panel says when the goal is spoiled.
#pragma once

#include <array>
#include <climits>
#include <string_view>

namespace jl {

// A span of sequence counts, both ends included.
struct SequenceCount {
    int least = 0;
    int most = INT_MAX;
    constexpr bool holds(int count) const { return count >= least && count <= most; }
};
constexpr SequenceCount anyCount() {
    return {};
}
constexpr SequenceCount atLeast(int count) {
    return {count, INT_MAX};
}
constexpr SequenceCount exactly(int count) {
    return {count, count};
}

// What a level asks beyond the counts.
enum class LevelGoalKind {
    Sequences,     // the counts alone
    Corners,       // the human's finished chips stand on `corners` corner cells at least
    NoJacks,       // no line, anyone's, runs through a cell of the human's Jack plays
    SharedCard,    // the human's first two lines share a card
    JackReplaced,  // a two-eyed Jack went where the human's one-eyed Jack removed a chip
    FullBoard,     // every turn played and no free cell left
};

// A state that spoils the level's goal, and why, as the failure panel says it.
struct GoalSpoiler {
    SequenceCount human = anyCount();
    SequenceCount opponent = anyCount();
    bool kindUnmet = false;  // only while what the level asks beyond the counts does not hold
    std::string_view reason;
};

struct LevelGoal {
    int level = 0;
    SequenceCount human = anyCount();     // the human's sequences
    SequenceCount opponent = anyCount();  // the first opponent's sequences
    LevelGoalKind kind = LevelGoalKind::Sequences;
    int corners = 0;  // for LevelGoalKind::Corners
    // A spoiler fails the level at the turn's end, before two sequences end the match.
    bool spoilersFailAtOnce = false;
    std::array<GoalSpoiler, 2> spoilers{};  // in the order they are told; "" where unused
};

// The goal of a level; none for a level the campaign does not have.
const LevelGoal* levelGoal(int level);

}  // namespace jl

// The table of the levels' goals.
#include "modes/LevelGoals.h"

namespace jl {

namespace {

using Kind = LevelGoalKind;

// Shared by levels 3 and 6, which differ in the sequences asked (one or two) but are spoiled in
// the same way.
constexpr std::string_view kJackCellUsed = "A sequence used a Jack's cell";
// Told by both spoilers of level 12, whose goal is exactly one opponent sequence: with two human
// sequences, an opponent count of 0 matches the first spoiler and 2 or more the second.
constexpr std::string_view kOpponentNeededOne = "The opponent needed one sequence";

// clang-format off
constexpr std::array<LevelGoal, 13> kGoals{{
    {1,  atLeast(1), anyCount(),  Kind::Sequences,    0, false, {}},
    {2,  atLeast(1), anyCount(),  Kind::Corners,      1, false,
         {{{atLeast(1), anyCount(), true, "No corner in your sequence"}}}},
    {3,  atLeast(1), anyCount(),  Kind::NoJacks,      0, false,
         {{{anyCount(), anyCount(), true, kJackCellUsed}}}},
    {4,  atLeast(2), anyCount(),  Kind::Sequences,    0, false, {}},
    {5,  atLeast(2), anyCount(),  Kind::Corners,      2, false,
         {{{atLeast(2), anyCount(), true, "Fewer than two corners used"}}}},
    {6,  atLeast(2), anyCount(),  Kind::NoJacks,      0, false,
         {{{anyCount(), anyCount(), true, kJackCellUsed}}}},
    {7,  exactly(0), atLeast(2),  Kind::Sequences,    0, false,
         {{{atLeast(1), anyCount(), false, "You made a sequence"}}}},
    {8,  atLeast(2), anyCount(),  Kind::SharedCard,   0, false,
         {{{atLeast(2), anyCount(), false, "Your sequences share no card"}}}},
    {9,  atLeast(1), anyCount(),  Kind::JackReplaced, 0, false,
         {{{atLeast(1), anyCount(), false, "No J2 where your J1 removed"}}}},
    {10, exactly(2), exactly(0),  Kind::Sequences,    0, false,
         {{{anyCount(), atLeast(1), false, "The opponent made a sequence"}}}},
    {11, exactly(2), anyCount(),  Kind::Sequences,    0, true,
         {{{exactly(1), anyCount(), false, "One sequence came alone"},
           {atLeast(3), anyCount(), false, "More than two sequences"}}}},
    {12, exactly(2), exactly(1),  Kind::Sequences,    0, false,
         {{{atLeast(2), exactly(0), false, kOpponentNeededOne},
           {atLeast(2), atLeast(2), false, kOpponentNeededOne}}}},
    {13, exactly(1), exactly(1),  Kind::FullBoard,    0, false, {}},
}};
// clang-format on

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it.
const LevelGoal* levelGoal(int level) {
    for (const LevelGoal& goal : kGoals) {
        // The match is on the entry's own level number, not its position, so the order of the
        // table carries no meaning.
        if (goal.level == level) return &goal;
    }
    // Callers must test for this: LevelChecker then counts the goal as unmet, and failureReason
    // falls through to its general lines.
    return nullptr;
}

}  // namespace jl

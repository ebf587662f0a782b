// What the standard match offers the human besides the rules: a hint from the expert and taking
// moves back. Neither is part of the match itself: the hint only shows, and undo puts back a
// match kept at the start of one of the human's turns.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/MatchSnapshot.h"
#include "platform/Scene.h"
#include "rules/Board.h"
#include "rules/Geometry.h"

namespace jl {

inline constexpr float kAssistNoteTime = 2.0f;  // a refused control's note shows this long

// The hint on show: the hand slot of the card and its cell (the chip's cell for a one-eyed
// Jack, kNone for a dead card to exchange), for the hand and turn it was worked out for.
struct ShownHint {
    int slot = -1;
    int cell = kNone;
    int usedCards = 0;
    std::vector<int> hand;
};

// One human turn's start as undo keeps it: the board as its value, and the rest as the save
// keeps it (without the records' texts, which undo never needs), so that a turn change copies
// the board's value, not two hundred texts.
struct KeptTurn {
    MatchSnapshot snapshot;  // everything but the records' texts
    rules::Board board;
    std::array<rules::CellOwner, kCatalogueSize - kFirstOneEyedJack> jackPlayedBy{};
};

struct MatchAssist {
    // The screen has the controls and the match is one they serve (not a coin match).
    bool offered = false;
    ObjectHandle hintButton, undoButton, note, cellRing, cardRing;
    // The match at the start of each of the human's turns, the current one last: undo goes back
    // to the one before it. A turn is kept once, however often it is looked at.
    std::vector<KeptTurn> turns;
    // A move was taken back in this match: its result does not count in the statistics.
    bool undoUsed = false;
    int undos = 0;  // how many times a turn was put back
    bool hintShown = false;
    ShownHint hint;
    // The looks the controls show (-1 before the first frame), set only when they change.
    int hintLook = -1, undoLook = -1;
    float noteLeft = 0;
};

}  // namespace jl

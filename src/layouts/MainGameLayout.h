// The scene of the standard match screen "MainGame".
#pragma once

#include <string_view>

namespace jl {

class Scene;

// What the match screens built on the standard one say and offer differently.
struct MatchLayout {
    std::string_view quitMessage = "Leaving counts as a loss.";
    // The controls of the end panels that leave the match, and their label.
    std::string_view winnerLeave = "wonCancel";
    std::string_view gameOverLeave = "closeButtonGO";
    std::string_view leaveLabel = "MENU";
    // What a screen lays over the board beneath the sequence's show, which darkens it and
    // shows its banner above it (the tutorial's pointers and tips).
    void (*beneathSequenceShow)(Scene&) = nullptr;
    // A line under the top bar for the goal of a level ("levelGoalBar" with "levelGoalText").
    bool goalLine = false;
    // The hint and undo controls of the standard match ("hintButton", "undoButton"), with the
    // rings a hint puts on a card and a cell and the line beside the controls.
    bool assistControls = false;
};

// The standard match's scene with those differences; the "Canvas" root carries the panels.
void buildMatch(Scene& scene, const MatchLayout& options);

// Every object the match controllers name, with their names, tags, parents, pictures, texts,
// sounds and animations. Templates and panels start hidden.
void buildMainGame(Scene& scene);

}  // namespace jl

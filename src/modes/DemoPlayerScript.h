// The tutorial match of "DemoMainGame": the standard match against one computer player, with
// scripted draws for both sides, one hand card and a few cells allowed per turn, and pointers
// that show the human where to tap.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/PlayerScript.h"
#include "platform/Random.h"

namespace jl {

namespace controls {
inline constexpr std::string_view kTutoPlay = "tutoPlay";
}  // namespace controls

// The script of the tutorial, as data.
namespace demo {
// The human's draws in order (catalogue indices): d7 d2 d3 dk f10 dealt, then j1 j b10 f7 j2 d8.
inline constexpr std::array<int, 11> kPlayerDraws{35, 45, 55, 65, 75, 100, 90, 81, 72, 104, 3};
// The computer's draws in order: d10 h9 b10 d2 f10 dealt, then f3 f7 f5 f6 h5 j2 j1.
inline constexpr std::array<int, 12> kComputerDraws{5,  16, 27, 41, 49,  96,
                                                    79, 98, 62, 38, 104, 101};
// A draw past the end of its table.
inline constexpr int kDrawnPastTheEnd = 0;
// The hand slot (0..4) each turn of the human may use, turn 1 first; none after the table.
inline constexpr std::array<int, 12> kSelectableSlot{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1};
// The cells (control names) the human may place on.
inline constexpr std::array<std::string_view, 10> kScriptedCells{"41", "53",  "65", "77", "89",
                                                                 "18", "108", "97", "86", "75"};
// The cells (catalogue indices) a selected numbered card may light up.
inline constexpr std::array<int, 9> kHighlightedCells{35, 45, 55, 63, 65, 72, 75, 81, 90};
// The turns whose pointers the tutorial shows.
inline constexpr int kPointedTurns = 10;
// The balance a finished tutorial leaves.
inline constexpr int kFinishedBalance = 1000;
}  // namespace demo

class DemoPlayerScript : public PlayerScript {
  public:
    explicit DemoPlayerScript(ScreenContext& context);

    // ---- Component ----
    void created() override;
    void start() override;
    void tap(ObjectHandle control) override;
    std::optional<std::string> field(std::string_view name) const override;

    // ---- The changed operation of the match ----
    // The tutorial is left only through its end panel: the back key does nothing here.
    void backKey() override {}

    // ---- The tutorial's own ----
    // Shows the pointers of the current turn (turns 1 to 10), or hides them all.
    void demoHandPosition(bool showHandCards);
    int demoPlayerPickup();
    int demoCmpPickup();
    // The slot (0..4) the human may select in the current turn, -1 when none.
    int selectableSlot() const;
    // The text that tells the human what the current turn teaches; "" past the script.
    std::string stepHint() const;

    int demoPlayerCount = 0;
    int demoCmpCount = 0;
    int demoShowCount = 1;

    ObjectHandle tutorialScreen, introDetail, demoHandMain;
    ObjectHandle demoHand1, demoHand2, demoHand3, demoHand4, demoHand5, demoHand6, demoHand7;
    ObjectHandle bonusCardImage, demoStepText;

  protected:
    // The pointers follow the turn: the human's next step shows, the computer's turn hides them.
    void turnPassed() override;
    // A finished tutorial is marked done and leaves a balance to start with.
    void matchWon(rules::Player winner) override;

  private:
    // A random source that hands out the script's draws, one per pick.
    class ScriptedDraws : public Random {
      public:
        ScriptedDraws(DemoPlayerScript& owner, bool human) : owner_(owner), human_(human) {}
        int range(int, int) override {
            return human_ ? owner_.demoPlayerPickup() : owner_.demoCmpPickup();
        }

      private:
        DemoPlayerScript& owner_;
        bool human_;
    };

    void handCardTap(ObjectHandle control);
    void boardTap(ObjectHandle control);
    // The selection shows again as it was: its cells lit, the arrows bouncing, its frame.
    void reshowSelection();
    ScriptedDraws humanDraws_{*this, true};
    ScriptedDraws computerDraws_{*this, false};
};

}  // namespace jl

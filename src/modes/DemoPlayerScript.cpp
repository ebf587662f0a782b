// The tutorial match: the standard match with the script's draws, its gating and its pointers.
#include "modes/DemoPlayerScript.h"

#include <algorithm>
#include <string>

#include "game/MatchRules.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "rules/Geometry.h"
#include "rules/Vocabulary.h"
#include "state/StoredKeys.h"

namespace jl {

namespace {

// The pointers of the tutorial's special cards: the one that goes when the card is selected in
// the hand, and the one that goes when it is played on the board.
struct SpecialCardPointers {
    rules::Card card;
    ObjectHandle DemoPlayerScript::*inHand;
    ObjectHandle DemoPlayerScript::*onBoard;
};
constexpr std::array<SpecialCardPointers, 3> kSpecialCards{{
    {rules::kOneEyedJack, &DemoPlayerScript::demoHand1, &DemoPlayerScript::demoHand6},
    {rules::kTwoEyedJack, &DemoPlayerScript::demoHand5, &DemoPlayerScript::demoHand7},
    {rules::kCornerCard, &DemoPlayerScript::demoHand2, &DemoPlayerScript::bonusCardImage},
}};

const SpecialCardPointers* specialCard(std::optional<rules::Card> card) {
    if (!card) return nullptr;
    const auto found = std::find_if(kSpecialCards.begin(), kSpecialCards.end(),
                                    [&](const SpecialCardPointers& s) { return s.card == *card; });
    return found == kSpecialCards.end() ? nullptr : &*found;
}

template <std::size_t N>
int scriptedDraw(const std::array<int, N>& table, int& count) {
    const int n = count++;
    return n >= 0 && n < static_cast<int>(N) ? table[n] : demo::kDrawnPastTheEnd;
}

bool isScriptedCell(std::string_view name) {
    return std::find(demo::kScriptedCells.begin(), demo::kScriptedCells.end(), name) !=
           demo::kScriptedCells.end();
}

// What each turn of the script teaches, turn 1 first. Each line speaks of the board as the
// human finds it at the start of the turn, before the turn's chip goes down.
constexpr std::array<std::string_view, demo::kPointedTurns> kStepHints{
    "Tap the card the hand points at. The cell that shows the same card lights up: tap it to "
    "place your chip there.",
    "Your chip is down and your opponent has played. Go on: tap the pointed card, then its lit "
    "cell.",
    "Two in a column. Five chips in a row, a column or a diagonal make a SEQUENCE: place the "
    "third.",
    "Three in a column: two more chips and your first sequence is done.",
    "Four in a column: place the fifth chip to complete your first sequence. Two sequences win "
    "the match.",
    "First sequence done! A one-eyed Jack removes an opponent's chip: tap the Jack, then the "
    "pointed chip.",
    "The corner card goes on a free corner. A corner and the next three cells out from it make "
    "a sequence too.",
    "You hold the corner. Build out from it along the diagonal: tap the pointed card, then its "
    "lit cell.",
    "The corner and one chip out from it: two more chips complete the line.",
    "The corner and two chips out from it. Tap the wild two-eyed Jack, then the pointed cell to "
    "win!",
};

}  // namespace

DemoPlayerScript::DemoPlayerScript(ScreenContext& context) : PlayerScript(context) {
    // The script's draws and cells hold only against one opponent at "medium", whatever the
    // main menu stored for the ordinary match.
    fixedPlayers = 2;
    fixedDifficulty = rules::Difficulty::Medium;
    opponentsFromMenu = false;
    // Both sides draw the script's cards, and the human's cards light only the script's cells.
    humanDraws = &humanDraws_;
    computerDraws = &computerDraws_;
    rules::CellSet lit;
    for (int cell : demo::kHighlightedCells) lit.set(cell);
    lightableCells = lit;
    // One chip that completes two lines at once counts one sequence.
    sequencesPerMove = 1;
    // The tutorial keeps the chips of its layout, and starts from its beginning every time.
    keepsLayoutChips = true;
    resumeScreen.clear();
}

void DemoPlayerScript::created() {
    PlayerScript::created();
    JL_BIND(tutorialScreen), JL_BIND(introDetail), JL_BIND(demoHandMain);
    JL_BIND(demoHand1), JL_BIND(demoHand2), JL_BIND(demoHand3), JL_BIND(demoHand4);
    JL_BIND(demoHand5), JL_BIND(demoHand6), JL_BIND(demoHand7);
    JL_BIND(bonusCardImage), JL_BIND(demoStepText);
}

void DemoPlayerScript::start() {
    PlayerScript::start();
    demoHandPosition(true);
    tutorialScreen.show();
}

int DemoPlayerScript::demoPlayerPickup() {
    return scriptedDraw(demo::kPlayerDraws, demoPlayerCount);
}

int DemoPlayerScript::demoCmpPickup() {
    return scriptedDraw(demo::kComputerDraws, demoCmpCount);
}

int DemoPlayerScript::selectableSlot() const {
    const int step = demoShowCount;
    if (step < 1 || step > static_cast<int>(demo::kSelectableSlot.size())) return -1;
    return demo::kSelectableSlot[step - 1];
}

std::string DemoPlayerScript::stepHint() const {
    if (demoShowCount < 1 || demoShowCount > demo::kPointedTurns) return "";
    return std::string(kStepHints[demoShowCount - 1]);
}

void DemoPlayerScript::demoHandPosition(bool showHandCards) {
    if (!showHandCards) {
        demoHandMain.hide();
        for (ObjectHandle* pointer :
             {&demoHand1, &demoHand2, &demoHand3, &demoHand4, &demoHand5, &demoHand6, &demoHand7}) {
            pointer->hide();
        }
        return;
    }
    if (demoShowCount < 1 || demoShowCount > demo::kPointedTurns) return;
    demoHandMain.show();
    demoStepText.setText(stepHint());
    // The hand slot of the turn; the Jacks' and the corner card's turns point at a cell too.
    ObjectHandle* slots[] = {&demoHand1, &demoHand2, &demoHand3, &demoHand4, &demoHand5};
    slots[selectableSlot()]->show();
    if (demoShowCount == 6) demoHand6.show();
    if (demoShowCount == 7) bonusCardImage.show();
    if (demoShowCount == 10) demoHand7.show();
}

void DemoPlayerScript::turnPassed() {
    if (state.currentPlayer == rules::Player::One) {
        ++demoShowCount;
        demoHandPosition(true);
    } else if (state.remainingCardsCount > 0) {
        demoHandPosition(false);
    }
}

// The finished tutorial and the balance join the statistics in the result's one change.
void DemoPlayerScript::matchWon(rules::Player winner) {
    SettingsStore& store = platform().store;
    if (winner == rules::Player::One) winnerText.setText("YOU WON");
    store.setString(keys::kDemo, "Yes");
    store.setInt(keys::kPlayerCoins, demo::kFinishedBalance);
    // The finished tutorial leaves the player a balance to start with: the result says so
    // rather than that nothing was at stake.
    scene()
        .find("wonStakeText")
        .setText("You have " + std::to_string(demo::kFinishedBalance) + " coins to start with");
    winnerAnim.playAnimation("winnerTrophy");
    demoHandPosition(false);
    bonusCardImage.hide();
}

void DemoPlayerScript::tap(ObjectHandle control) {
    using namespace controls;
    const std::string name = control.name();
    if (name.starts_with(kHandSlotPrefix)) {
        handCardTap(control);
    } else if (control.tag() == kBoardCardTag) {
        boardTap(control);
    } else if (name == kQuitYes || name == kExitGame || name == kQuitNo || name == kQuitCancel) {
        // The tutorial is left only from its end panel.
        tapSound();
    } else if (name == kWonCancel || name == kCloseButtonGO || name == kWonReplay ||
               name == kReplayButtonGO) {
        DelayedLoad("MainMenu");
    } else if (name == kTutoPlay) {
        tutorialScreen.hide();
        introDetail.show();
    } else {
        marksTap(name);  // SEE BOARD and back to the result, as in every match
    }
}

void DemoPlayerScript::handCardTap(ObjectHandle control) {
    const int slot = slotOfObjectName(control.name());
    if (slot < 0 || slot != selectableSlot()) {
        tapSound();
        return;
    }
    if (demoShowCount == 1 && introDetail.isShown()) introDetail.hide();
    if (const SpecialCardPointers* special = specialCard(cardShownBy(control.name())))
        (this->*special->inHand).hide();
    else
        demoHandPosition(false);
    cardSelection(control);
}

void DemoPlayerScript::boardTap(ObjectHandle control) {
    if (state.currentPlayer != rules::Player::One || !state.selectedCard ||
        state.winner != rules::MatchResult::Undecided || state.p1Played) {
        return;
    }
    if (!isScriptedCell(control.name())) {
        reshowSelection();
        return;
    }
    const std::optional<rules::Card> selected = state.selectedCard;
    cellTap(control);
    if (!state.p1Played) return;  // a mismatch or a refused move: the pointers stay
    if (const SpecialCardPointers* special = specialCard(selected))
        (this->*special->onBoard).hide();
}

void DemoPlayerScript::reshowSelection() {
    clearSelection();
    if (state.cardSelectedMain != kNone) playerClicked(cellObject(state.cardSelectedMain));
    state.arrowTimer.restart();
    if (state.cardClicked >= 0) {
        borderObject(state.cardClicked).show();
        state.borderSlot = state.cardClicked;
    }
}

std::optional<std::string> DemoPlayerScript::field(std::string_view name) const {
    if (name == "demoShowCount") return std::to_string(demoShowCount);
    if (name == "demoPlayerCount") return std::to_string(demoPlayerCount);
    if (name == "demoCmpCount") return std::to_string(demoCmpCount);
    return PlayerScript::field(name);
}

}  // namespace jl

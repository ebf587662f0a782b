// The match controller's creation, its setup when the screen starts, shared helpers and the
// test-setup operations.
#include <algorithm>
#include <charconv>

#include "game/BoardLook.h"
#include "game/BoardTexts.h"
#include "game/CardsDatabase.h"
#include "game/CoinMatch.h"
#include "game/Hands.h"
#include "game/PlayerScript.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "screen/TabletScale.h"
#include "state/StoredKeys.h"
#include "state/StoredState.h"

namespace jl {

namespace {
// The interface root of the match screen, whose match factor the tablet rule sets.
constexpr std::string_view kPlayerCanvasRoot = "Canvas";
}  // namespace

void PlayerScript::created() {
    identifier = platform().device.modelName();
    if (CardsDatabase* database = companion<CardsDatabase>())
        catalogue_ = &database->cardsList;
    else
        scene().logOnce("catalogue",
                        "the match screen has no CardsDatabase; using a list of its own");

    JL_BIND(p1Turn), JL_BIND(p2Turn), JL_BIND(p3Turn);
    JL_BIND(p1TurnMain), JL_BIND(p2TurnMain), JL_BIND(p3TurnMain);
    JL_BIND(p1TurnBacky), JL_BIND(p2TurnBacky), JL_BIND(p3TurnBacky);
    JL_BIND(p1Pickup), JL_BIND(p2Pickup), JL_BIND(p3Pickup);
    JL_BIND(p2Main), JL_BIND(p3Main);
    JL_BIND(p1Image), JL_BIND(p2Image), JL_BIND(p3Image);
    JL_BIND(p2Text), JL_BIND(p3Text);
    JL_BIND(centerCards), JL_BIND(cardTarget), JL_BIND(arrowExitGame), JL_BIND(quitGame);
    JL_BIND(wonCoins), JL_BIND(coinParticle), JL_BIND(gameOverAnim);
    JL_BIND(seqCanvas), JL_BIND(seqConfetti), JL_BIND(AdsManager);
    JL_BIND(card1), JL_BIND(card2), JL_BIND(card3), JL_BIND(card4), JL_BIND(card5);
    JL_BIND(borderCard1), JL_BIND(borderCard2), JL_BIND(borderCard3), JL_BIND(borderCard4);
    JL_BIND(borderCard5);
    JL_BIND(arrow1), JL_BIND(arrow2), JL_BIND(arrow3), JL_BIND(arrow4);
    JL_BIND(coinObject), JL_BIND(coin1), JL_BIND(coin2), JL_BIND(coin3);
    JL_BIND(particles);
    JL_BIND(p1AnimCard), JL_BIND(p2AnimCard), JL_BIND(p3AnimCard);
    JL_BIND(jackAnimObject), JL_BIND(jackAnimCard), JL_BIND(jackSoundRef);
    JL_BIND(swapAnimObject), JL_BIND(swapAnimCard1), JL_BIND(swapAnimCard2);
    JL_BIND(winnerAnim), JL_BIND(winnerPic), JL_BIND(winnerText), JL_BIND(wonTextImage);
    JL_BIND(goPlayerSeqCount), JL_BIND(goOppoSeqCount), JL_BIND(gameoverCoins);
    JL_BIND(gameoverDrawText), JL_BIND(connectionLost);
    allCoins = bind("AllCoins");
    sAllCoins = bind("sAllCoins");
    blockers_ = scene().findByTag(kBlockerTag);
    turnSeconds_ = scene().find("p1TurnSeconds");
    setupAssist();

    applyTabletScale(identifier, scene().find(kPlayerCanvasRoot));
    applyTabletScale(identifier, seqCanvas);
}

void PlayerScript::start() {
    if (catalogue_ == &ownCatalogue_) ownCatalogue_ = freshCatalogue();
    if (resumeSavedMatch()) return;
    init();
    saveForResume();
    recordTurnForUndo();
}

void PlayerScript::readSettings() {
    SettingsStore& store = platform().store;
    // Only "2" and "3" are ever written for the player count; anything else is read as the
    // nearer of the two so the hand slots and the turn order always agree.
    state.totalPlayers =
        std::clamp(readDecimalText(store, keys::kSingleOpponent, state.totalPlayers), 2, 3);
    state.difficulty = rules::difficultyNamed(
        store.getString(keys::kSingleDifficulty, rules::nameOf(state.difficulty)));
    state.pAvatar = store.getString(keys::kAvatar, "2");
    p1Image.setImage("Extra/seq_icon" + state.pAvatar);
    state.randomMode = isRandomModeOn(store, state.randomMode);
    // Random mode presents another player, who plays as the classic computer.
    state.expertOpponent =
        !state.randomMode && isExpertOpponentChosen(store);
    state.soundOn = isSoundOn(store);
    state.gameSpeed = gameSpeedOf(store.getString(keys::kGameSpeed, "normal"));
    // A mode that plays by settings of its own puts them over the menu's.
    if (fixedPlayers) state.totalPlayers = *fixedPlayers;
    if (fixedDifficulty) state.difficulty = *fixedDifficulty;
    if (!opponentsFromMenu) {
        state.randomMode = false;
        state.expertOpponent = false;
    }
}

void PlayerScript::init() {
    SettingsStore& store = platform().store;
    readSettings();
    prepareTable();

    // The presented opponent of random mode, and the countdown of the human's first turn.
    if (state.randomMode) {
        state.oppoName = store.getString(keys::kOppoName, "Guest123");
        state.oppoAvatar = store.getString(keys::kOppoAvatar, "7");
        p2Image.setImage("Extra/seq_icon" + state.oppoAvatar);
        p2Text.setText(state.oppoName);
        state.turnTimer.running = true;
        // Leaving a coin match costs its stake, and the quit dialog says so.
        scene()
            .find("quitMessage")
            .setText("Leaving costs you " + std::to_string(kCoinMatchStake) + " coins.");
    } else {
        p2Text.hide();
    }

    // The pile, the third player's panel and empty hands.
    showPlayerPanels();
    state.handCards.assign(state.totalPlayers > 2 ? 15 : 10, kNone);

    // The deal; the human moves first.
    cardPickup(5);
    compPickUp(5, rules::Player::Two);
    if (state.totalPlayers > 2) compPickUp(5, rules::Player::Three);
    p1Turn.show();
    p2Turn.hide();
    p3Turn.hide();
    setupMarks();
}

// Shared with resumeSavedMatch(), which puts the saved chip pictures on after this call so that
// changeChips() does not replace them.
void PlayerScript::prepareTable() {
    // Chips, and silence for the sounds that play by themselves.
    changeChips();
    if (!soundOn()) {
        p1TurnMain.setSoundMuted(true);
        wonCoins.setSoundMuted(true);
        coinParticle.setSoundMuted(true);
        gameOverAnim.setSoundMuted(true);
    }
}

// An empty pile, and the third player's panel only when there is a third player.
void PlayerScript::showPlayerPanels() {
    // A resume shows its saved pile only after this has run; called later, it would hide that pile
    // again.
    centerCards.hide();
    p3Text.hide();
    if (state.totalPlayers > 2)
        p3Main.show();
    else
        p3Main.hide();
}

// ---- Helpers shared by the concerns ----

ObjectHandle& PlayerScript::slotObject(int slot) {
    ObjectHandle* slots[] = {&card1, &card2, &card3, &card4, &card5};
    // Slots count from 0 and are clamped, so the -1 that slotOfObjectName() gives for an unknown
    // name ends at card1 and not outside the array.
    return *slots[std::clamp(slot, 0, 4)];
}

ObjectHandle& PlayerScript::borderObject(int slot) {
    ObjectHandle* borders[] = {&borderCard1, &borderCard2, &borderCard3, &borderCard4,
                               &borderCard5};
    return *borders[std::clamp(slot, 0, 4)];
}

ObjectHandle& PlayerScript::arrowObject(int k) {
    ObjectHandle* arrows[] = {&arrow1, &arrow2, &arrow3, &arrow4};
    return *arrows[std::clamp(k, 0, 3)];
}

// The player's object among the three seats'.
static ObjectHandle& ofPlayer(rules::Player player, ObjectHandle& p1, ObjectHandle& p2,
                              ObjectHandle& p3) {
    ObjectHandle* const seats[] = {&p1, &p2, &p3};
    return *seats[seatOf(player)];
}

ObjectHandle& PlayerScript::turnMarker(rules::Player player) {
    return ofPlayer(player, p1Turn, p2Turn, p3Turn);
}

ObjectHandle& PlayerScript::turnBar(rules::Player player) {
    return ofPlayer(player, p1TurnMain, p2TurnMain, p3TurnMain);
}

ObjectHandle& PlayerScript::turnBackground(rules::Player player) {
    return ofPlayer(player, p1TurnBacky, p2TurnBacky, p3TurnBacky);
}

bool& PlayerScript::countdownRed(rules::Player player) {
    return marks.countdownRed[static_cast<std::size_t>(seatOf(player))];
}

ObjectHandle& PlayerScript::pickupObject(rules::Player player) {
    return ofPlayer(player, p1Pickup, p2Pickup, p3Pickup);
}

ObjectHandle& PlayerScript::chipPicture(rules::Player player) {
    return ofPlayer(player, coin1, coin2, coin3);
}

// Every tap, light and move asks for cells: their names are made the first time only.
ObjectHandle PlayerScript::cellObject(int index) const {
    if (!isBoardCell(index)) return {};
    ObjectHandle& kept = cellObjects_[index];
    if (!kept.valid()) kept = scene().find(std::to_string(idNoOf(index)));
    return kept;
}

ObjectHandle PlayerScript::overlayCell(int index) const {
    if (!isBoardCell(index)) return {};
    ObjectHandle& kept = overlayCells_[index];
    if (!kept.valid()) kept = scene().find("s" + std::to_string(idNoOf(index)));
    return kept;
}

// Accepts only the prefix followed by one digit from 1 to 5 and returns the slot from 0: digit 3
// gives 2. Anything else gives -1.
int PlayerScript::slotOfObjectName(std::string_view name) {
    constexpr std::string_view prefix = controls::kHandSlotPrefix;
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return -1;
    char digit = name.back();
    return digit >= '1' && digit <= '5' ? digit - '1' : -1;
}

// The reverse of cellObject(). The whole name must be a number: an overlay name such as "s12" or
// one with trailing letters gives -1.
int PlayerScript::cellIndexOfName(std::string_view name) {
    int idNo = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), idNo);
    if (error != std::errc{} || end != name.data() + name.size()) return -1;
    return indexOfIdNo(idNo);
}

// Adding the ending twice would name another picture, so an image that already has it is returned
// unchanged.
std::string PlayerScript::seqVariant(const std::string& image) {
    if (image.ends_with("_seq")) return image;
    return image + "_seq";
}

// Positions are absolute, so a marker that moves takes its children along by the same offset.
void PlayerScript::moveWithChildren(ObjectHandle object, Vec3 position) {
    SceneObject* moved = object.get();
    if (!moved) return;
    // Taken before the position is overwritten, or it would be zero. With a move from x 10 to 15,
    // a child at 12 goes to 17, and its own children shift by the same 5.
    Vec3 offset = position - moved->position;
    moved->position = position;
    for (ObjectId child : std::vector<ObjectId>(moved->children)) {
        ObjectHandle c = scene().handle(child);
        moveWithChildren(c, c.position() + offset);
    }
}

void PlayerScript::tapSound() {
    if (soundOn()) arrowExitGame.playSound();
}

// ---- Test setup ----

void PlayerScript::setupChip(int index, const std::string& owner, const std::string& status) {
    if (index < 0 || index >= static_cast<int>(cards().size())) return;
    // A chip needs a player: a status that is not a chip's, or an owner that names nobody,
    // leaves the record free.
    const std::optional<RecordStatus> given = statusNamed(status);
    const bool chip = given && *given != RecordStatus::Free;
    putRecord(index, chip ? rules::playerNamed(owner) : std::nullopt,
              given == RecordStatus::InSequence);
}

void PlayerScript::putRecord(int index, std::optional<rules::Player> owner, bool inSequence) {
    if (!owner) {
        setupFree(index);
    } else if (!isBoardCell(index)) {
        state.playJack(index, *owner);  // a Jack record has no chip
    } else {
        putChip(index, *owner, inSequence);
    }
}

void PlayerScript::putChip(int cell, rules::Player owner, bool inSequence) {
    state.board.place(cell, owner);
    if (inSequence) state.board.markSequence(cell);
    std::string name = "coin_" + std::to_string(cell);
    if (ObjectHandle old = scene().find(name)) old.destroy();
    std::string picture = chipPicture(owner).image();
    coinObject.setImage(inSequence ? seqVariant(picture) : picture);
    ObjectHandle chip =
        scene().copy(coinObject, allCoins, name, cellObject(cell).position() + kChipOnCell);
    chip.setScale(0.9f);
    chip.show();
}

void PlayerScript::setupFree(int index) {
    if (index < 0 || index >= static_cast<int>(cards().size())) return;
    state.freeRecord(index);
    if (ObjectHandle old = scene().find("coin_" + std::to_string(index))) old.destroy();
}

// Puts five cards into a player's slots while keeping each card in one slot only. If the human
// holds card 30 in slot 1 and player2 is given it, slot 1 becomes kNone and card2 is hidden. A
// card listed twice stays in the later slot.
void PlayerScript::setupHand(const std::string& player, const std::array<int, 5>& indices) {
    const int size = static_cast<int>(state.handCards.size());
    const SlotRange range = slotsOf(player);
    for (int k = 0; k < 5; ++k) {
        const int slot = range.begin + k;
        // In a two-player match there are only 10 slots, so slots from 10 up are skipped.
        if (slot >= size) continue;
        const int index = indices[k];
        if (index != kNone) {
            for (int other = 0; other < size; ++other) {
                if (other == slot || state.handCards[other] != index) continue;
                state.handCards[other] = kNone;
                if (other < 5) slotObject(other).hide();
            }
        }
        state.handCards[slot] = index;
    }
    // Only the human's hand, which begins at slot 0, has pictures to refresh.
    if (range.begin != 0) return;
    finishDeal();
    for (int slot = 0; slot < 5; ++slot) {
        ObjectHandle& object = slotObject(slot);
        const int index = state.handCards[slot];
        // An index outside the catalogue empties the slot, so the lookup of the card's name below
        // stays in range.
        if (index == kNone || index < 0 || index >= static_cast<int>(cards().size())) {
            state.handCards[slot] = kNone;
            object.hide();
            continue;
        }
        object.setImage("Cards/" + cards()[index].cardName);
        object.show();
    }
}

void PlayerScript::setupTurn(const std::string& player) {
    const std::optional<rules::Player> next = rules::playerNamed(player);
    rules::Player before = rules::Player::Two;
    if (next == rules::Player::One)
        before = state.totalPlayers > 2 ? rules::Player::Three : rules::Player::Two;
    else if (next == rules::Player::Two)
        before = rules::Player::One;
    // A computer that was thinking must not move in someone else's turn.
    state.thinkTimer.reset();
    p1Turn.hide();
    p2Turn.hide();
    p3Turn.hide();
    turnMarker(before).show();
    state.currentPlayer = before;
    changePlayer(state.currentPlayer);
}

}  // namespace jl

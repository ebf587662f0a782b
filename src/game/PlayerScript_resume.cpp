// Going on after the game was closed: the match as the save keeps it, writing it at every turn
// change, and putting it back into a freshly opened match screen.
#include <algorithm>

#include "game/BoardTexts.h"
#include "game/CoinMatch.h"
#include "game/Hands.h"
#include "game/MatchResume.h"
#include "game/PlayerScript.h"
#include "platform/Log.h"
#include "platform/MatchSave.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "state/StoredKeys.h"
#include "state/StoredState.h"

namespace jl {

namespace {
// "Cards/hq" is the card "hq"; a picture of no card is none.
std::string cardNameOfPicture(const std::string& picture) {
    constexpr std::string_view prefix = "Cards/";
    return picture.starts_with(prefix) ? picture.substr(prefix.size()) : "";
}
}  // namespace

// ---- The save at the start of the game ----

std::string coinMatchId(const SettingsStore& store) {
    const long long results = static_cast<long long>(store.getInt(keys::kPlayerWonOn, 0)) +
                              store.getInt(keys::kPlayerLostOn, 0) +
                              store.getInt(keys::kPlayerDrawOn, 0);
    return "coin-match-" + std::to_string(results + 1);
}

std::string nextMatchId(const SettingsStore& store) {
    // The number the last settled id ends in, whatever its kind, and one more: never the id
    // that is settled now.
    const std::string settled = store.getString(keys::kSettledMatch, "");
    std::size_t digits = settled.size();
    while (digits > 0 && settled.size() - digits < 15 && settled[digits - 1] >= '0' &&
           settled[digits - 1] <= '9')
        --digits;
    const long long last = digits == settled.size() ? 0 : std::stoll(settled.substr(digits));
    return "match-" + std::to_string(last + 1);
}

int payCoinMatchLoss(SettingsStore& store, int seqP1) {
    const int balance = store.getInt(keys::kPlayerCoins, 0);
    addToInt(store, keys::kPlayerSeqOn, seqP1);
    const int taken = balance >= kCoinMatchStake ? kCoinMatchStake : 0;
    if (taken > 0) store.setInt(keys::kPlayerCoins, balance - taken);
    addToInt(store, keys::kPlayerLostOn, 1);
    return taken;
}

LeftBehind settleLeftBehindMatch(Platform& platform) {
    LeftBehind found;
    MatchSave* save = platform.matchSave;
    if (!save || !save->leftBehind()) return found;
    std::string fault;
    std::optional<MatchSnapshot> snapshot = readSnapshot(*save->leftBehind(), fault);
    if (!snapshot) {
        save->discardLeftBehind("is no match the game can go on with (" + fault + ")");
        return found;
    }
    SettingsStore& store = platform.store;
    if (!snapshot->id.empty() && store.getString(keys::kSettledMatch, "") == snapshot->id) {
        // The match has its result: the game stopped after writing it, before the save went.
        platform.log.write("match save: the match it holds has its result already; removed");
        save->clear();
        save->settleLeftBehind();
        return found;
    }
    if (!snapshot->forfeit()) {
        found.match = std::move(snapshot);
        return found;
    }
    // Closing a coin match is the quit it would have been: the loss, paid once. The payout and
    // its mark are one change, and the save goes only after it, so a crash at any moment pays
    // the loss once.
    {
        StoreBatch batch(store);
        found.coinsLost = payCoinMatchLoss(store, snapshot->seqP1);
        found.forfeitPaid = true;
        store.setString(keys::kSettledMatch, snapshot->id);
    }
    platform.log.write("match save: the coin match closed in the middle counts as lost");
    save->clear();
    save->settleLeftBehind();
    return found;
}

std::string continueLeftBehindMatch(Platform& platform) {
    MatchSave* save = platform.matchSave;
    if (!save || !save->leftBehind()) return "";
    std::string fault;
    std::optional<MatchSnapshot> snapshot = readSnapshot(*save->leftBehind(), fault);
    if (!snapshot || snapshot->forfeit()) return "";
    save->requestResume(*save->leftBehind());
    save->settleLeftBehind();
    return snapshot->screen;
}

// ---- The match's own save ----

MatchSnapshot PlayerScript::snapshot() const {
    MatchSnapshot s = snapshotBesideRecords();
    s.statuses.reserve(cards().size());
    s.owners.reserve(cards().size());
    for (int i = 0; i < static_cast<int>(cards().size()); ++i) {
        s.statuses.push_back(std::string(statusText(state, i)));
        s.owners.push_back(ownerText(state, i));
    }
    return s;
}

MatchSnapshot PlayerScript::snapshotBesideRecords() const {
    MatchSnapshot s;
    s.screen = resumeScreen;
    s.id = savedMatchId_;
    s.totalPlayers = state.totalPlayers;
    s.difficultyLevel = rules::nameOf(state.difficulty);
    s.handCards = state.handCards;
    s.currentPlayer = rules::nameOf(state.currentPlayer);
    s.seqP1 = state.seqP1;
    s.seqP2 = state.seqP2;
    s.seqP3 = state.seqP3;
    s.usedCards = state.usedCards;
    s.p2Jacks = state.p2Jacks;
    s.p3Jacks = state.p3Jacks;
    s.difficultCardsCount = state.difficultCardsCount;
    s.trialPickedCards = state.trialPickedCards;
    saveModeFields(s.modeFields);
    // The looks: chips, avatar and marks. A card still flying is the pile's card already.
    s.chipPictures = {coin1.image(), coin2.image(), coin3.image()};
    s.avatar = state.pAvatar;
    s.lastMoves = marks.lastMove;
    if (state.startCardAnimation && cardObject.valid()) {
        s.pileCard = cardNameOfPicture(cardObject.image());
        if (marks.flyingCardOwner) s.pileOwner = rules::nameOf(*marks.flyingCardOwner);
    } else if (centerCards.isShown()) {
        s.pileCard = cardNameOfPicture(cardTarget.image());
        if (marks.pileOwner) s.pileOwner = rules::nameOf(*marks.pileOwner);
    }
    if (s.pileOwner.empty()) s.pileCard.clear();
    s.sequenceCells = marks.sequenceCells;
    s.cornerHintGiven = marks.cornerHintGiven;
    s.undoUsed = assist.undoUsed;
    return s;
}

void PlayerScript::saveForResume() {
    MatchSave* save = platform().matchSave;
    if (!save || resumeScreen.empty() || state.testMode || matchDecided()) return;
    if (state.randomMode) {
        // A coin match does not go on later: what is saved is the loss it would be. Written
        // once, when the match starts.
        if (state.usedCards > 0) return;
        MatchSnapshot forfeit;
        forfeit.kind = MatchSnapshot::Kind::Forfeit;
        forfeit.screen = resumeScreen;
        forfeit.id = coinMatchId(platform().store);
        savedMatchId_ = forfeit.id;
        save->write(snapshotText(forfeit));
        return;
    }
    if (savedMatchId_.empty()) savedMatchId_ = nextMatchId(platform().store);
    save->write(snapshotText(snapshot()));
}

void PlayerScript::forgetSavedMatch() {
    if (MatchSave* save = platform().matchSave; save && !resumeScreen.empty()) save->clear();
}

void PlayerScript::settleSavedMatch(SettingsStore& store) const {
    if (!savedMatchId_.empty()) store.setString(keys::kSettledMatch, savedMatchId_);
}

// The sequences, the Jacks and the draws' counts as the snapshot keeps them (the used cards
// are put back by each caller: a continued match counts its saved turn again).
void PlayerScript::restoreCounts(const MatchSnapshot& s) {
    state.seqP1 = s.seqP1;
    state.seqP2 = s.seqP2;
    state.seqP3 = s.seqP3;
    state.p2Jacks = s.p2Jacks;
    state.p3Jacks = s.p3Jacks;
    state.difficultCardsCount = s.difficultCardsCount;
    state.trialPickedCards = s.trialPickedCards;
}

// The marks as they stood: every last move, the pile and its owner, the finished lines.
void PlayerScript::restoreMarks(const MatchSnapshot& s) {
    for (int p = 0; p < 3; ++p) {
        if (s.lastMoves[p] != kNone) {
            markMove(rules::playerAt(p), s.lastMoves[p]);
        } else {
            marks.lastMove[p] = kNone;
            scene().find("lastMove" + std::to_string(p + 1)).hide();
        }
    }
    if (s.pileCard.empty()) {
        centerCards.hide();
        marks.pileOwner.reset();
    } else {
        centerCards.show();
        cardTarget.setImage("Cards/" + s.pileCard);
        if (const auto owner = rules::playerNamed(s.pileOwner)) markPileOwner(*owner);
    }
    marks.sequenceCells = s.sequenceCells;
}

bool PlayerScript::resumeSavedMatch() {
    MatchSave* save = platform().matchSave;
    if (!save || resumeScreen.empty()) return false;
    std::optional<std::string> text = save->takeResume();
    if (!text) return false;
    std::string fault;
    std::optional<MatchSnapshot> s = readSnapshot(*text, fault);
    if (!s || s->forfeit() || s->screen != resumeScreen || s->statuses.size() != cards().size()) {
        platform().log.write("match save: the match cannot go on here (" +
                             (fault.empty() ? "another screen's match" : fault) +
                             "); a new one starts");
        return false;
    }

    readSettings();
    // A save of an older version has no id: the match takes one now.
    savedMatchId_ = s->id.empty() ? nextMatchId(platform().store) : s->id;
    state.totalPlayers = s->totalPlayers;
    state.difficulty = rules::difficultyNamed(s->difficultyLevel);
    state.randomMode = false;
    if (!restoreModeFields(s->modeFields)) {
        platform().log.write(
            "match save: the mode's saved values are not the game's; a new "
            "match starts");
        return false;
    }
    prepareTable();
    // The chips and the avatar the match was played with, even if the store or the profile
    // chose others since; a save without them keeps what a new match would show.
    if (s->chipPictures.size() == 3) {
        coin1.setImage(s->chipPictures[0]);
        coin2.setImage(s->chipPictures[1]);
        coin3.setImage(s->chipPictures[2]);
    }
    if (!s->avatar.empty()) {
        state.pAvatar = s->avatar;
        p1Image.setImage("Extra/seq_icon" + state.pAvatar);
    }
    p2Text.hide();
    showPlayerPanels();
    dressPanels();

    // The board and the hands as they were; the chips show as the test setup makes them.
    state.handCards = s->handCards;
    for (int i = 0; i < static_cast<int>(cards().size()); ++i) {
        if (statusNamed(s->statuses[i]) == RecordStatus::Free) continue;
        setupChip(i, s->owners[i], s->statuses[i]);
    }
    std::array<int, 5> human{};
    std::copy_n(s->handCards.begin(), 5, human.begin());
    setupHand("player1", human);

    restoreCounts(*s);
    restoreMarks(*s);
    marks.cornerHintGiven = s->cornerHintGiven;
    assist.undoUsed = s->undoUsed;
    showUndoLine();
    // The turn is given again as the turn change that was saved gave it, which counts it.
    state.usedCards = std::max(0, s->usedCards - 1);
    setupTurn(s->currentPlayer);
    return true;
}

}  // namespace jl

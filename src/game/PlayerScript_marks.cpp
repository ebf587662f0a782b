// The marks that make every turn readable: each player's last move and the ghost of a removed
// chip, the steady turn frame with the "Your turn" cue, the lights of a selected card (Jacks
// and corners included), the chip legend and the pile's owner, the sequence's owner, the deal,
// the corner card's hint and the final board. They are objects of their own beside the match's:
// nothing here changes a record, a hand, a timer or an object the match itself shows.
#include <algorithm>

#include "game/BoardLook.h"
#include "game/PlayerScript.h"
#include "rules/Vocabulary.h"

namespace jl {

namespace {
constexpr float kGhostAlpha = 0.55f;

std::string numbered(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}
}  // namespace

std::string PlayerScript::displayName(rules::Player player) const {
    if (player == rules::Player::One) return "YOU";
    if (player == rules::Player::Two && state.randomMode && !state.oppoName.empty())
        return state.oppoName;
    return numbered("PLAYER ", rules::indexOf(player) + 1);
}

void PlayerScript::setupMarks() {
    dressPanels();
    // The deal: the human's cards fly in one after the other.
    marks.dealing = true;
    marks.dealClock = 0;
    for (int k = 1; k <= 5; ++k) {
        if (ObjectHandle gap = scene().find(numbered("dealGap", k))) gap.show();
    }
}

void PlayerScript::dressPanels() {
    // The legend: every panel wears its player's chip, and a panel without a name gets one.
    for (int p = 1; p <= 3; ++p) {
        if (ObjectHandle legend = scene().find(numbered("p", p) + "Legend"))
            legend.setImage(chipPicture(rules::playerAt(p - 1)).image());
    }
    if (ObjectHandle name = scene().find("p2Name")) name.setActive(!p2Text.isShown());
    if (ObjectHandle name = scene().find("p3Name")) name.setActive(!p3Text.isShown());
    for (int p = 1; p <= 3; ++p) {
        if (ObjectHandle ring = scene().find(numbered("lastMove", p)))
            ring.setImage("Extra/ring_" + chipPicture(rules::playerAt(p - 1)).imageName());
    }
}

void PlayerScript::finishDeal() {
    marks.dealing = false;
    for (int k = 1; k <= 5; ++k) {
        scene().find(numbered("dealCard", k)).hide();
        scene().find(numbered("dealGap", k)).hide();
    }
}

void PlayerScript::markMove(rules::Player player, int cell) {
    if (!isBoardCell(cell)) return;
    const int p = rules::indexOf(player);
    marks.lastMove[p] = cell;
    ObjectHandle ring = scene().find(numbered("lastMove", p + 1));
    ring.moveTo(cellObject(cell).position());
    ring.show();
}

void PlayerScript::leaveGhost(ObjectHandle removedChip) {
    if (!removedChip.valid()) return;
    ObjectHandle ghost = foundOnce(markObjects_.ghost, "removedGhost");
    ghost.setImage(removedChip.image());
    ghost.moveTo(removedChip.position());
    ghost.setScale(removedChip.scale());
    ghost.setTint({1, 1, 1, kGhostAlpha});
    ghost.show();
    marks.ghostLeft = kGhostTime;
}

void PlayerScript::markTurn(std::optional<rules::Player> player) {
    const bool cue = player == rules::Player::One && marks.turnShown != rules::Player::One;
    marks.turnShown = player;
    // Every turn change asks for these six: they are found once.
    static constexpr std::string_view kFrames[] = {"p1TurnFrame", "p2TurnFrame", "p3TurnFrame"};
    static constexpr std::string_view kLabels[] = {"p1TurnLabel", "p2TurnLabel", "p3TurnLabel"};
    for (int p = 1; p <= 3; ++p) {
        const bool mine = player == rules::playerAt(p - 1);
        foundOnce(markObjects_.turnFrames[p - 1], kFrames[p - 1]).setActive(mine);
        foundOnce(markObjects_.turnLabels[p - 1], kLabels[p - 1]).setActive(mine);
    }
    ObjectHandle cueObject = foundOnce(markObjects_.cue, "yourTurnCue");
    if (cue) {
        cueObject.show();
        marks.cueLeft = kTurnCueTime;
    } else if (player != rules::Player::One) {
        cueObject.hide();
        marks.cueLeft = 0;
    }
}

// The lights go as they were made, light and ring cell by cell, then the targets; each is
// destroyed through the handle it was made with, without looking its name up again.
void PlayerScript::clearLights() {
    for (std::size_t k = 0; k < litRings_.size(); ++k) {
        if (litLights_[k].valid()) litLights_[k].destroy();
        if (litRings_[k].valid()) litRings_[k].destroy();
    }
    for (ObjectHandle& target : targetMarks_) {
        if (target.valid()) target.destroy();
    }
    litLights_.clear();
    litRings_.clear();
    targetMarks_.clear();
    marks.lit.clear();
    marks.targets.clear();
}

// The cells the selected card may take get a ring, in the yellow of the highlight; a two-eyed
// Jack's cells also glow as the cells of a numbered card do, and a one-eyed Jack marks every
// chip it may take away.
void PlayerScript::lightSelection() {
    clearLights();
    if (!state.selectedCard) return;
    const rules::Card card = *state.selectedCard;
    ObjectHandle lights = scene().find("boardLights");
    ObjectHandle marksRoot = scene().find("boardMarks");
    ObjectHandle ringTemplate = scene().find("ringTemplate");
    auto ring = [&](int cell, ObjectHandle light) {
        ObjectHandle made = scene().copy(
            ringTemplate, marksRoot, std::string(kTakeMarkPrefix) + std::to_string(idNoOf(cell)),
            cellObject(cell).position());
        made.show();
        marks.lit.push_back(cell);
        litLights_.push_back(light);
        litRings_.push_back(made);
    };
    if (isTwoEyedJackCard(card)) {
        ObjectHandle lightTemplate = scene().find("lightTemplate");
        for (int i = 0; i < kBoardCells; ++i) {
            if (!state.board.isFree(i) || !highlightable(i)) continue;
            ObjectHandle light =
                scene().copy(lightTemplate, lights, "light_" + std::to_string(idNoOf(i)),
                             cellObject(i).position());
            light.setImage("Cards/" + cards()[i].cardName);
            light.setTint(kHighlight);
            light.show();
            ring(i, light);
        }
    } else if (isOneEyedJackCard(card)) {
        ObjectHandle targetTemplate = scene().find("targetTemplate");
        for (int i = 0; i < kBoardCells; ++i) {
            if (!state.plainChip(i) || state.recordOwner(i) == rules::Player::One ||
                !highlightable(i))
                continue;
            // Centred on the chip, which sits a little off the cell's centre.
            ObjectHandle target =
                scene().copy(targetTemplate, marksRoot,
                             std::string(kTargetMarkPrefix) + std::to_string(idNoOf(i)),
                             cellObject(i).position() + kChipOnCell);
            target.show();
            marks.targets.push_back(i);
            targetMarks_.push_back(target);
        }
    } else {
        for (int cell : state.cardSelected) {
            if (cell != kNone) ring(cell, {});
        }
    }
}

void PlayerScript::markPileOwner(rules::Player player) {
    marks.pileOwner = player;
    foundOnce(markObjects_.pileOwnerChip, "pileOwnerChip").setImage(chipPicture(player).image());
    foundOnce(markObjects_.pileOwnerText, "pileOwnerText").setText(displayName(player));
}

void PlayerScript::markSequenceOwner(rules::Player player) {
    marks.sequenceShown = player;
    foundOnce(markObjects_.seqOwnerChip, "seqOwnerChip").setImage(chipPicture(player).image());
    const bool own = player == rules::Player::One;
    foundOnce(markObjects_.seqOwnerText, "seqOwnerText")
        .setText(own ? "YOUR SEQUENCE!" : "SEQUENCE FOR " + displayName(player));
    // The human's own sequence gets the celebration; an opponent's only the quiet banner.
    ObjectHandle cheer = foundOnce(markObjects_.seqCheer, "seqCheer");
    cheer.setActive(own);
    if (own) cheer.playParticles();
}

// Called as the sequence animation finishes, before its cells are forgotten.
void PlayerScript::recordSequence() {
    if (!state.seqCheckPlayer) return;
    std::vector<int>& line = marks.sequenceCells[rules::indexOf(*state.seqCheckPlayer)];
    for (int cell :
         {state.seqAnim1, state.seqAnim2, state.seqAnim3, state.seqAnim4, state.seqAnim5,
          state.seqAnim11, state.seqAnim21, state.seqAnim31, state.seqAnim41, state.seqAnim51}) {
        if (isBoardCell(cell) && std::find(line.begin(), line.end(), cell) == line.end())
            line.push_back(cell);
    }
}

ObjectHandle* PlayerScript::boardViewPanel(std::string_view control) {
    for (const auto& [name, panel] : boardViewPanels) {
        if (name == control) return panel;
    }
    return nullptr;
}

bool PlayerScript::marksTap(std::string_view name) {
    ObjectHandle showResult = scene().find("showResult");
    if (ObjectHandle* panel = boardViewPanel(name)) {
        // The end panel steps aside so the final board can be looked at.
        if (!panel->isShown()) return true;
        tapSound();
        panel->hide();
        marks.panelAside = std::string(name);
        showEndedBoard();
        showResult.show();
        return true;
    }
    if (name == "showResult") {
        tapSound();
        if (ObjectHandle* panel = boardViewPanel(marks.panelAside)) panel->show();
        marks.panelAside.clear();
        showResult.hide();
        return true;
    }
    return false;
}

// Every frame asks each mark whether it has something to do, and nearly every frame the answer
// is no: the questions are asked here, in the order the marks follow, and each mark's work lies
// in a step of its own.
void PlayerScript::updateMarks(const Frame& frame) {
    const float dt = frame.deltaTime;
    const bool decided = matchDecided();
    // The counts change a few times a match; a frame that finds them shown goes on at once.
    // (Compared count by count: an array comparison calls the library's memcmp every frame.)
    const std::array<int, 3>& shown = marks.scoresShown;
    if (shown[0] != state.seqP1 || shown[1] != state.seqP2 || shown[2] != state.seqP3)
        showScores();
    // The steady marker follows the turn as it really passes, and goes with the result.
    if (decided ? !marks.turnFramesCleared : state.currentPlayer != marks.turnShown)
        followTurn(decided);
    if (marks.cueLeft > 0 || marks.ghostLeft > 0 || marks.dealing) stepTimedMarks(dt);
    // A hand looked at is looked at again only once it changes.
    if (!marks.cornerHintGiven && !marks.dealing && !decided &&
        state.handCards != marks.handLookedAt)
        lookForCornerCard();
    if (marks.hintLeft > 0 && ((marks.hintLeft -= dt) <= 0 || decided)) {
        marks.hintLeft = 0;
        foundOnce(markObjects_.cornerHint, "cornerHint").hide();
    }
    // Whose sequence the banner celebrates.
    if (state.seqTimer.running ? state.seqCheckPlayer && state.seqCheckPlayer != marks.sequenceShown
                               : marks.sequenceShown.has_value())
        followSequenceBanner();
    if (decided && !marks.finalBoardMarked) markFinalBoard();
}

void PlayerScript::followTurn(bool decided) {
    if (decided) {
        markTurn(std::nullopt);
        marks.turnFramesCleared = true;
    } else {
        markTurn(state.currentPlayer);
    }
}

// The cue's time, the ghost's fading and the deal, in that order.
void PlayerScript::stepTimedMarks(float dt) {
    if (marks.cueLeft > 0 && (marks.cueLeft -= dt) <= 0)
        foundOnce(markObjects_.cue, "yourTurnCue").hide();

    // A removed chip's ghost fades out.
    if (marks.ghostLeft > 0) {
        marks.ghostLeft -= dt;
        ObjectHandle ghost = foundOnce(markObjects_.ghost, "removedGhost");
        if (marks.ghostLeft <= 0)
            ghost.hide();
        else
            ghost.setTint({1, 1, 1, kGhostAlpha * marks.ghostLeft / kGhostTime});
    }

    // The deal: card k leaves the pile after k steps and lands in its slot.
    if (marks.dealing) {
        marks.dealClock += dt;
        bool flying = false;
        for (int k = 1; k <= 5; ++k) {
            ObjectHandle& card = dealCards_[k - 1];
            ObjectHandle& gap = dealGaps_[k - 1];
            if (!card) card = scene().find(numbered("dealCard", k));
            if (!gap) gap = scene().find(numbered("dealGap", k));
            const float t = (marks.dealClock - kDealStep * static_cast<float>(k - 1)) / kDealFlight;
            if (t >= 1) {
                card.hide();
                gap.hide();
                continue;
            }
            flying = true;
            if (t < 0) continue;
            const Vec3 from = centerCards.position(), to = slotObject(k - 1).position();
            card.moveTo(from + (to - from) * t);
            card.setScale(0.6f + 0.4f * t);
            card.show();
        }
        marks.dealing = flying;
    }
}

// The corner card's hint, the first time the human holds one in this match. A hand whose
// corner card was still hidden is looked at again (a drawn card shows a moment later).
void PlayerScript::lookForCornerCard() {
    marks.handLookedAt = state.handCards;
    for (int slot = 0; slot < 5 && slot < static_cast<int>(state.handCards.size()); ++slot) {
        const int index = state.handCards[slot];
        if (index < 0 || index >= static_cast<int>(cards().size()) ||
            !isCornerCard(rules::cardOfRecord(index)))
            continue;
        if (!slotObject(slot).isShown()) {
            marks.handLookedAt.clear();
            continue;
        }
        marks.cornerHintGiven = true;
        marks.hintLeft = kCornerHintTime;
        foundOnce(markObjects_.cornerHint, "cornerHint").show();
        break;
    }
}

void PlayerScript::followSequenceBanner() {
    if (state.seqTimer.running) {
        markSequenceOwner(*state.seqCheckPlayer);
    } else {
        marks.sequenceShown.reset();
        foundOnce(markObjects_.seqCheer, "seqCheer").hide();
    }
}

// The final board: the winner's lines stay ringed in the winner's colour.
void PlayerScript::markFinalBoard() {
    marks.finalBoardMarked = true;
    const std::optional<rules::Player> winner = rules::winnerOf(state.winner);
    if (!winner) return;
    ObjectHandle lineTemplate = scene().find("winLineTemplate");
    lineTemplate.setImage("Extra/ring_" + chipPicture(*winner).imageName());
    for (int cell : marks.sequenceCells[rules::indexOf(*winner)]) {
        scene()
            .copy(lineTemplate, scene().find("boardMarks"),
                  "winLine_" + std::to_string(idNoOf(cell)), cellObject(cell).position())
            .show();
    }
}

}  // namespace jl

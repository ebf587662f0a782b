// The match screen's layout: the board in the middle, the opponents above it, the human's hand
// below it, and the interface panels on the canvas on top. On a phone taller than 9:16 the
// opponents and the pile keep to the top edge, the hand to the bottom one, the board to the
// middle.
#include "layouts/MainGameLayout.h"

#include <string>
#include <string_view>

#include "rules/Geometry.h"
#include "game/CardsDatabase.h"
#include "layouts/LayoutKit.h"
#include "platform/Scene.h"

namespace jl {

namespace {

constexpr float kCellSize = 9.4f;
constexpr float kChipSize = 7.5f;

Vec3 cellPosition(int index) {
    return {-45.0f + 10.0f * static_cast<float>(columnOf(index)),
            45.0f - 10.0f * static_cast<float>(rowOf(index)), 0};
}

void buildBoard(Scene& scene) {
    scene.add(
        anchored(world("background", {0, 0, 0}, 108, 192, "Extra/background"), Anchor::FullHeight));
    ObjectHandle board = scene.add(world("Board", {0, 0, 0}, 103, 103, "Extra/board"));
    for (int i = 0; i < kBoardCells; ++i) {
        SceneObject cell = control(world(std::to_string(idNoOf(i)), cellPosition(i), kCellSize,
                                         kCellSize, "Cards/" + std::string(rules::kBoardCardNames[i])));
        cell.tag = "BoardCard";
        scene.add(std::move(cell), board);
    }
    // The cells a selected Jack may take light up in copies above the board cells.
    ObjectHandle lights = scene.add(world("boardLights", {0, 0, 0}));
    scene.add(hidden(world("lightTemplate", {0, 0, 0}, kCellSize, kCellSize, "Cards/j")), lights);
    scene.add(withSound(world("AllCoins", {0, 0, 0}), "removal"));
    // Marks over the chips: the rings around lit cells and Jack targets, every player's last
    // move, the ghost of a removed chip and the winning lines.
    ObjectHandle marks = scene.add(world("boardMarks", {0, 0, 0}));
    scene.add(hidden(world("ringTemplate", {0, 0, 0}, 11.4f, 11.4f, "Extra/lightRing")), marks);
    scene.add(hidden(world("targetTemplate", {0, 0, 0}, 9.6f, 9.6f, "Extra/removeTarget")), marks);
    scene.add(hidden(world("winLineTemplate", {0, 0, 0}, 10.6f, 10.6f, "Extra/ring_greenCoin")),
              marks);
    for (int p = 1; p <= 3; ++p) {
        scene.add(hidden(world("lastMove" + std::to_string(p), {0, 0, 0}, 10.8f, 10.8f,
                               "Extra/ring_greenCoin")),
                  marks);
    }
    scene.add(hidden(world("removedGhost", {0, 0, 0}, kChipSize, kChipSize, "Coins/greenCoin")),
              marks);
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        ObjectHandle arrow = scene.add(hidden(world("arrow" + n, {0, 0, 0})));
        scene.add(withAnimation(world("Arrow" + n, {0, 0, 0}, 6, 6, "Extra/arrow"), "bounce", 0.8f,
                                true, true),
                  arrow);
    }
}

void buildHand(Scene& scene) {
    ObjectHandle hand = scene.add(
        anchored(world("handPanel", {0, -73, 0}, 106, 38, "Extra/panel"), Anchor::Bottom));
    // The steady frame of the human's turn, on the panel's edge beneath the cards.
    scene.add(hidden(world("p1TurnFrame", {0, -73, 0}, 107, 39, "Extra/turnFrame")), hand);
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k);
        const Vec3 at{-40.0f + 20.0f * static_cast<float>(k - 1), -66, 0};
        scene.add(hidden(control(world("card" + n, at, 16, 22, "Extra/cardBack"))), hand);
        scene.add(hidden(world("borderCard" + n, at, 18, 24, "Extra/cardBorder")), hand);
    }
    // The deal: each slot waits as an empty place until its card has flown in.
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k);
        const Vec3 at{-40.0f + 20.0f * static_cast<float>(k - 1), -66, 0};
        scene.add(hidden(world("dealGap" + n, at, 17, 23, "Extra/slotGap")), hand);
    }
    for (int k = 1; k <= 5; ++k) {
        scene.add(
            hidden(world("dealCard" + std::to_string(k), {0, 69, 0}, 16, 22, "Extra/cardBack")),
            hand);
    }
    // The human's marker carries the countdown warning. Turn markers hold still: a marker that
    // breathes reads as a turn that comes and goes.
    scene.add(withSound(hidden(world("p1Turn", {-44, -85.5f, 0}, 13, 13, "Extra/turnMarker")),
                        "countdown"),
              hand);
    scene.add(world("p1Image", {-44, -85.5f, 0}, 10, 10, "Extra/seq_icon2"), hand);
    scene.add(world("p1TurnBacky", {2, -85.5f, 0}, 64, 3, "Extra/barBack"), hand);
    scene.add(world("p1TurnMain", {2, -85.5f, 0}, 64, 3, "Extra/bar"), hand);
    scene.add(withAnimation(world("p1Pickup", {44, -85.5f, 0}, 6, 8, "Extra/cardBack"), "pickup",
                            0.5f, false, false),
              hand);
    scene.add(hidden(world("p1AnimCard", {0, -66, 0}, 16, 22, "Extra/cardBack")), hand);
    // Who is who and whose turn it is: the human's chip beside the avatar, and a steady frame
    // with a label while it is the human's turn.
    scene.add(world("p1Legend", {-35, -85.5f, 0}, 5.5f, 5.5f, "Coins/greenCoin"), hand);
    scene.add(hidden(withText(world("p1TurnLabel", {2, -80.6f, 0}, 40, 4.8f), "YOUR TURN", 4.0f)),
              hand);
    // The human's sequences out of the two that win, above the chip.
    scene.add(withText(world("p1SeqCount", {-35, -80.3f, 0}, 9, 4.8f), "0/2", 4.0f), hand);
    // In a coin match, the seconds the human's turn has left, at the end of the bar.
    scene.add(hidden(withText(world("p1TurnSeconds", {28, -80.6f, 0}, 12, 4.8f), "", 4.0f)), hand);
}

// One opponent's panel; side -1 is the left (player2), +1 the right (player3).
void buildOpponent(Scene& scene, int player, float side, std::string_view avatar) {
    const std::string p = "p" + std::to_string(player);
    const float centre = 31.5f * side;
    const float avatarX = centre - 11.0f;
    const float barX = centre + 8.0f;
    SceneObject panel =
        anchored(world(p + "Main", {centre, 69.5f, 0}, 44, 26, "Extra/panel"), Anchor::Top);
    if (player == 2) panel = withSound(panel, "chip");
    ObjectHandle main = scene.add(std::move(panel));
    scene.add(hidden(world(p + "Turn", {avatarX, 71, 0}, 15, 15, "Extra/turnMarker")), main);
    scene.add(world(p + "Image", {avatarX, 71, 0}, 11, 11, avatar), main);
    // The think bar, and at its end this opponent's sequences out of the two that win.
    scene.add(world(p + "TurnBacky", {barX - 3.5f, 75, 0}, 13, 2.5f, "Extra/barBack"), main);
    scene.add(world(p + "TurnMain", {barX - 3.5f, 75, 0}, 13, 2.5f, "Extra/bar"), main);
    scene.add(withText(world(p + "SeqCount", {centre + 16.0f, 75, 0}, 8.5f, 4.8f), "0/2", 4.0f),
              main);
    scene.add(withText(world(p + "Text", {barX + 1.0f, 68.5f, 0}, 25, 4.8f),
                       "Player" + std::to_string(player), 4.0f),
              main);
    scene.add(withAnimation(world(p + "Pickup", {centre + 17.0f, 61.5f, 0}, 5, 7, "Extra/cardBack"),
                            "pickup", 0.5f, false, false),
              main);
    scene.add(hidden(world(p + "AnimCard", {centre, 69, 0}, 12, 17, "Extra/cardBack")), main);
    // The opponent's chip under the avatar and a name for the panel when the match gives none;
    // a steady frame and label while it is this opponent's turn.
    scene.add(world(p + "Legend", {avatarX, 60.6f, 0}, 5, 5, "Coins/blueCoin"), main);
    scene.add(hidden(withText(world(p + "Name", {barX + 1.0f, 68.5f, 0}, 25, 4.8f),
                              "PLAYER " + std::to_string(player), 4.0f)),
              main);
    scene.add(hidden(world(p + "TurnFrame", {centre, 69.5f, 0}, 45, 27, "Extra/turnFrame")), main);
    scene.add(hidden(withText(world(p + "TurnLabel", {centre + 3.0f, 61.5f, 0}, 22, 4.8f),
                              "PLAYING", 4.0f)),
              main);
}

void buildPileAndTemplates(Scene& scene) {
    ObjectHandle pile = scene.add(
        anchored(hidden(world("centerCards", {0, 69, 0}, 14, 19, "Extra/pile")), Anchor::Top));
    scene.add(world("cardTarget", {0, 69, 0}, 12, 17), pile);
    // Who played the card on top of the pile.
    scene.add(world("pileOwnerChip", {-10, 54.3f, 0}, 3.6f, 3.6f, "Coins/greenCoin"), pile);
    scene.add(withText(world("pileOwnerText", {4.5f, 54.3f, 0}, 24, 4.6f), "", 4.0f, kTextLight),
              pile);

    // Computer chips start at the template, just above the board, and fly to their cells.
    scene.add(hidden(world("coinObject", {0, 56, 0}, kChipSize, kChipSize, "Coins/greenCoin")));
    scene.add(hidden(world("coin1", {0, 56, 0}, kChipSize, kChipSize, "Coins/greenCoin")));
    scene.add(hidden(world("coin2", {0, 56, 0}, kChipSize, kChipSize, "Coins/blueCoin")));
    scene.add(hidden(world("coin3", {0, 56, 0}, kChipSize, kChipSize, "Coins/redCoin")));
    scene.add(hidden(withParticles(world("particles", {0, 0, 0}, 10, 10), ParticleKind::Burst, 0.8f,
                                   Color{1, 0.85f, 0.3f, 1})));
}

void buildSequenceOverlay(Scene& scene) {
    SceneObject overlay = withSound(hidden(world("seqCanvas", {0, 0, 0})), "sequence");
    overlay.canvasMatch = 0.0f;
    ObjectHandle seqCanvas = scene.add(std::move(overlay));
    scene.add(
        anchored(world("seqOverlay", {0, 0, 0}, 108, 192, "Extra/overlay"), Anchor::FullHeight),
        seqCanvas);
    scene.add(world("seqBanner", {0, 66, 0}, 72, 14, "Extra/sequenceBanner"), seqCanvas);
    for (int i = 0; i < kBoardCells; ++i) {
        scene.add(hidden(world("s" + std::to_string(idNoOf(i)), cellPosition(i), kCellSize,
                               kCellSize, "Cards/" + std::string(rules::kBoardCardNames[i]))),
                  seqCanvas);
    }
    scene.add(world("sAllCoins", {0, 0, 0}), seqCanvas);
    // Whose sequence it is: the owner's chip and name under the banner; the human's own also
    // get a burst of gold.
    scene.add(world("seqOwnerPanel", {0, 55.5f, 0}, 56, 7, "Extra/hintPanel"), seqCanvas);
    scene.add(world("seqOwnerChip", {-22, 55.5f, 0}, 4.6f, 4.6f, "Coins/greenCoin"), seqCanvas);
    scene.add(withText(world("seqOwnerText", {3, 55.5f, 0}, 44, 5), "", 3.6f), seqCanvas);
    scene.add(hidden(withParticles(world("seqCheer", {0, 40, 0}, 100, 60), ParticleKind::Confetti,
                                   3.0f, Color{1, 0.84f, 0, 1})),
              seqCanvas);
    scene.add(hidden(withParticles(world("seqConfetti", {0, 20, 0}, 108, 150),
                                   ParticleKind::Confetti, 5.7f, kWhite)),
              seqCanvas);
}

void buildCardAnimations(Scene& scene) {
    ObjectHandle jack = scene.add(
        withAnimation(hidden(world("jackAnimObject", {0, 0, 0})), "jackShow", 2.0f, false, true));
    scene.add(world("jackAnimCard", {0, 0, 0}, 30, 42, "Cards/j2"), jack);
    ObjectHandle swap = scene.add(
        withAnimation(hidden(world("swapAnimObject", {0, 0, 0})), "swapShow", 3.12f, false, true));
    scene.add(world("swapAnimCard1", {-15, 0, 0}, 24, 34, "Extra/cardBack"), swap);
    scene.add(world("swapAnimCard2", {15, 0, 0}, 24, 34, "Extra/cardBack"), swap);
    scene.add(withSound(world("jackSoundRef", {0, 0, 0}), "jack"));
}

void buildQuitDialog(Scene& scene, ObjectHandle root, const MatchLayout& options) {
    ObjectHandle quit = scene.add(slidingPanel("quitGame"), root);
    scene.add(blocker("quitBlocker"), quit);
    scene.add(canvas("quitPanel", 540, 940, 860, 540, "Extra/panel"), quit);
    scene.add(withText(canvas("quitTitle", 540, 790, 760, 90), "Leave the match?", 64), quit);
    scene.add(withText(canvas("quitMessage", 540, 890, 760, 70), options.quitMessage, 42), quit);
    scene.add(button("quitYes", 340, 1070, "YES"), quit);
    SceneObject no = button("quitNo", 740, 1070, "NO");
    no.image = "Extra/buttonBlue";  // staying is not the same choice as leaving
    scene.add(std::move(no), quit);
    scene.add(control(canvas("quitCancel", 910, 720, 90, 90, "Extra/close")), quit);
}

constexpr Color kAmountGold{0.52f, 0.33f, 0.0f, 1};

// Why the match ended, the coins it won or lost with their sign (beside the panel's stack of
// coins), and what was at stake; prefix names them for their panel ("won", "gameover").
void buildResultLines(Scene& scene, ObjectHandle panel, std::string_view reason,
                      std::string_view prefix, float reasonY, float coinsY) {
    const std::string p(prefix);
    scene.add(withText(canvas(reason, 540, reasonY, 820, 70), "", 40), panel);
    SceneObject amount =
        withText(canvas(p + "CoinsText", 660, coinsY, 360, 110), "", 88, kAmountGold);
    amount.textAlign = TextAlign::Left;  // it starts beside the stack, whatever its length
    scene.add(std::move(amount), panel);
    scene.add(withText(canvas(p + "StakeText", 540, coinsY + 100, 800, 60), "", 40), panel);
}

void buildWinnerPanel(Scene& scene, ObjectHandle root, const MatchLayout& options) {
    SceneObject panel = withSound(hidden(canvas("winnerAnim", 540, 960)), "win");
    panel = withAnimation(panel, "winnerTrophy", 0.6f, false, false);
    panel = withAnimation(panel, "winnerTrophySingle", 0.6f, false, false);
    ObjectHandle winner = scene.add(std::move(panel), root);
    scene.add(blocker("winnerBlocker"), winner);
    scene.add(canvas("winnerPanel", 540, 960, 900, 1400, "Extra/panel"), winner);
    scene.add(canvas("winnerTrophyImage", 540, 430, 240, 240, "Extra/trophy"), winner);
    scene.add(canvas("winnerPic", 540, 660, 200, 200, "Extra/seq_icon2"), winner);
    scene.add(withText(canvas("winnerText", 540, 830, 760, 100), "", 76), winner);
    scene.add(canvas("wonTextImage", 540, 945, 560, 110, "Extra/youWon"), winner);
    scene.add(withSound(canvas("wonCoins", 395, 1180, 130, 110, "Extra/coins1000"), "coins", true),
              winner);
    scene.add(withSound(withParticles(canvas("coinParticle", 540, 1180, 420, 220),
                                      ParticleKind::Coins, 1.5f, Color{1, 0.84f, 0, 1}),
                        "whoosh", true),
              winner);
    buildResultLines(scene, winner, "winnerReason", "won", 1060, 1180);
    scene.add(wideButton(options.winnerLeave, 330, 1420, options.leaveLabel), winner);
    scene.add(wideButton("wonReplay", 750, 1420, "PLAY AGAIN"), winner);
    scene.add(wideButton("viewBoardWon", 540, 1565, "SEE BOARD"), winner);
}

void buildGameOverPanel(Scene& scene, ObjectHandle root, const MatchLayout& options) {
    SceneObject panel = withSound(hidden(canvas("gameOverAnim", 540, 960)), "loss", true);
    ObjectHandle over = scene.add(withAnimation(panel, "slideIn", 0.4f, false, true), root);
    scene.add(blocker("gameOverBlocker"), over);
    scene.add(canvas("gameOverPanel", 540, 960, 900, 1300, "Extra/panel"), over);
    scene.add(withText(canvas("gameOverTitle", 540, 430, 760, 110), "GAME OVER", 84), over);
    // One column per side: the human, the opponent and, against two, the second opponent.
    scene.add(withText(canvas("goPlayerLabel", 330, 640, 290, 64), "YOU", 39), over);
    scene.add(withText(canvas("goPlayerSeqCount", 330, 740, 280, 120), "00", 100), over);
    scene.add(withText(canvas("goOppoLabel", 750, 640, 290, 64), "OPPONENT", 39), over);
    scene.add(withText(canvas("goOppoSeqCount", 750, 740, 280, 120), "00", 100), over);
    scene.add(hidden(withText(canvas("goThirdLabel", 830, 640, 290, 64), "PLAYER 3", 39)), over);
    scene.add(hidden(withText(canvas("goThirdSeqCount", 830, 740, 280, 120), "00", 100)), over);
    scene.add(withText(canvas("goSequencesLabel", 540, 840, 600, 60), "SEQUENCES", 40), over);
    scene.add(hidden(withText(canvas("gameoverDrawText", 540, 935, 400, 90), "DRAW", 70)), over);
    scene.add(hidden(canvas("gameoverCoins", 395, 1040, 130, 110, "Extra/coins500")), over);
    buildResultLines(scene, over, "gameOverReason", "gameover", 535, 1040);
    scene.add(wideButton(options.gameOverLeave, 330, 1310, options.leaveLabel), over);
    scene.add(wideButton("replayButtonGO", 750, 1310, "PLAY AGAIN"), over);
    scene.add(wideButton("viewBoardGO", 540, 1455, "SEE BOARD"), over);
}

// The hint's rings: a round one over the cell, a frame around the card, both dashed and pulsing
// so that they read apart from the selection's rings and the last moves' in greyscale too. They
// sit with the board's marks and the hand, so that a taller screen moves them along.
void buildHintRings(Scene& scene) {
    scene.add(
        withAnimation(hidden(world("hintCellRing", {0, 0, 0}, 13.5f, 13.5f, "Extra/hintRing")),
                      "pulse", 1.0f, true, true),
        scene.find("boardMarks"));
    scene.add(withAnimation(hidden(world("hintCardRing", {0, -66, 0}, 19, 25, "Extra/hintFrame")),
                            "pulse", 1.0f, true, true),
              scene.find("handPanel"));
}

// The hint and undo controls in the top bar, clear of the board, the hands and the panels, and
// the line beside the exit control that says why a control is idle or that undo was used.
void buildAssistControls(Scene& scene, ObjectHandle root) {
    scene.add(anchored(control(withText(canvas("hintButton", 744, 76, 196, 96, "Extra/buttonBlue"),
                                        "HINT", 44, kTextLight)),
                       Anchor::Top),
              root);
    scene.add(
        anchored(control(withText(canvas("undoButton", 960, 76, 196, 96, "Extra/buttonOrange"),
                                  "UNDO", 44, kTextLight)),
                 Anchor::Top),
        root);
    SceneObject note = withText(canvas("assistNote", 390, 76, 480, 80), "", 40, kTextLight);
    scene.add(anchored(hidden(std::move(note)), Anchor::Top), root);
}

void buildCanvas(Scene& scene, const MatchLayout& options) {
    SceneObject rootObject = canvas("Canvas", 540, 960, 1080, 1920);
    rootObject.canvasMatch = 0.0f;         // portrait: scale by the screen's width
    rootObject.layoutRect = LayoutRect{};  // fitted into the safe area
    ObjectHandle root = scene.add(std::move(rootObject));

    ObjectHandle exit = scene.add(
        anchored(control(canvas("exitGame", 76, 76, 104, 104, "Extra/exit")), Anchor::Top), root);
    scene.add(withSound(canvas("arrowExitGame", 76, 76), "tap"), exit);
    // A level's goal, in one line beside the exit control, for as long as the level is played.
    if (options.goalLine) {
        ObjectHandle goal =
            scene.add(anchored(hidden(canvas("levelGoalBar", 612, 76, 880, 96, "Extra/hintPanel")),
                               Anchor::Top),
                      root);
        scene.add(withText(canvas("levelGoalText", 612, 76, 840, 80), "", 40), goal);
    }

    // The cue when the turn comes to the human, and the corner card's hint, over rows of the
    // board that hold no corner and none of the cells the tutorial points at while they show.
    ObjectHandle cue =
        scene.add(withAnimation(hidden(canvas("yourTurnCue", 540, 710, 520, 94, "Extra/hintPanel")),
                                "tickPop", 1.4f, false, true),
                  root);
    scene.add(withText(canvas("yourTurnCueText", 540, 710, 480, 90), "Your turn", 62), cue);
    ObjectHandle hint =
        scene.add(hidden(canvas("cornerHint", 540, 910, 1000, 94, "Extra/hintPanel")), root);
    scene.add(withText(canvas("cornerHintText", 540, 910, 960, 90),
                       "Corners are claimed with the corner card", 40),
              hint);
    // Back to the result after looking at the final board.
    scene.add(anchored(hidden(button("showResult", 540, 1800, "RESULT")), Anchor::Bottom), root);

    if (options.assistControls) buildAssistControls(scene, root);

    buildQuitDialog(scene, root, options);
    buildWinnerPanel(scene, root, options);
    buildGameOverPanel(scene, root, options);

    ObjectHandle lost =
        scene.add(withSound(hidden(canvas("connectionLost", 540, 960)), "whoosh"), root);
    scene.add(blocker("connectionBlocker"), lost);
    scene.add(canvas("connectionPanel", 540, 1000, 820, 620, "Extra/panel"), lost);
    scene.add(canvas("connectionIcon", 540, 860, 180, 180, "Extra/wifiOff"), lost);
    scene.add(withText(canvas("connectionText", 540, 1040, 720, 80), "Connection lost", 56), lost);
    // The connection watch's retry control and its message.
    scene.add(
        hidden(withText(canvas("reconnectText", 540, 1120, 720, 60), "Trying To Reconnect...", 40)),
        lost);
    scene.add(button("connectionLostButton", 540, 1200, "TRY AGAIN"), lost);

    // The ads object carries the interstitial; the connection watch switches it on.
    scene.add(hidden(canvas("AdsManager", 540, 960)), root);
}

}  // namespace

void buildMainGame(Scene& scene) {
    buildMatch(scene, MatchLayout{.assistControls = true});
}

void buildMatch(Scene& scene, const MatchLayout& options) {
    buildBoard(scene);
    buildHand(scene);
    buildOpponent(scene, 2, -1.0f, "Extra/seq_icon4");
    buildOpponent(scene, 3, 1.0f, "Extra/seq_icon6");
    buildPileAndTemplates(scene);
    if (options.assistControls) buildHintRings(scene);
    if (options.beneathSequenceShow) options.beneathSequenceShow(scene);
    buildSequenceOverlay(scene);
    buildCardAnimations(scene);
    buildCanvas(scene, options);
}

}  // namespace jl

// Opponent matching: the human's card at the top, the opponent's below it with the search
// line, the chest of the stake at the bottom; the out-of-coins and connection panels on top.
#include "layouts/RandomPlayerLayout.h"

#include <string>

#include "game/CoinMatch.h"
#include "layouts/LayoutKit.h"
#include "platform/Scene.h"

namespace jl {

namespace {

constexpr Color kStakeGold{1, 0.86f, 0.35f, 1};

void buildPlayers(Scene& scene, ObjectHandle root) {
    scene.add(withText(canvas("title", 540, 200, 860, 110), kCoinMatchName, 84, kTextLight), root);

    ObjectHandle player = scene.add(canvas("playerPanel", 540, 520, 920, 360, "Extra/panel"), root);
    scene.add(canvas("playerImage", 265, 520, 260, 260, "Extra/seq_icon3"), player);
    scene.add(withText(canvas("playerName", 680, 470, 480, 100), "Guest1234", 66), player);
    scene.add(withText(canvas("coinsText", 640, 580, 400, 70), "", 44), player);
    // Shown when a watched ad has paid, beside the balance it raised.
    scene.add(
        withAnimation(
            withSound(hidden(canvas("rewardAnim", 905, 585, 190, 150, "Extra/coins2000")), "coins"),
            "rewardPop", 0.6f, false, true),
        player);

    scene.add(canvas("versus", 540, 830, 210, 210, "Extra/versus"), root);

    ObjectHandle opponent =
        scene.add(canvas("opponentPanel", 540, 1140, 920, 360, "Extra/panel"), root);
    // The search flips through avatars while this sound plays.
    scene.add(withSound(canvas("opponentImage", 265, 1140, 260, 260, "Extra/seq_icon1"), "card"),
              opponent);
    scene.add(withText(canvas("opponentName", 680, 1090, 480, 100), "?", 66), opponent);
    scene.add(withText(canvas("searchText", 680, 1200, 480, 70), "", 40), opponent);

    scene.add(
        withAnimation(
            withSound(canvas("treasureBox", 540, 1530, 300, 260, "Extra/treasureBox"), "coins"),
            "treasureOpen", 1.0f, false, false),
        root);
    // What the match puts at stake, and what each result pays.
    scene.add(
        withText(canvas("stakeText", 540, 1705, 860, 80), coinMatchStakeText(), 56, kStakeGold),
        root);
    const std::string results = "Win +" + std::to_string(kCoinMatchWin) + "   Draw +" +
                                std::to_string(kCoinMatchDraw) + "   Loss -" +
                                std::to_string(kCoinMatchStake);
    scene.add(withText(canvas("stakeResults", 540, 1785, 860, 60), results, 42, kTextLight), root);
}

void buildNoCoins(Scene& scene, ObjectHandle root) {
    ObjectHandle panel = scene.add(hidden(canvas("noCoins", 540, 960)), root);
    scene.add(blocker("noCoinsBlocker"), panel);
    scene.add(canvas("noCoinsPanel", 540, 960, 880, 1000, "Extra/panel"), panel);
    scene.add(withText(canvas("noCoinsTitle", 540, 580, 780, 100), "Not enough coins", 68), panel);
    scene.add(withText(canvas("noCoinsMessage", 540, 690, 760, 60),
                       "A coin match needs " + std::to_string(kCoinMatchStake) + " coins.", 46),
              panel);
    // Offers the video, or says why none can come.
    scene.add(
        withText(canvas("noCoinsOffer", 540, 765, 760, 60), "Watch a video for 2000 coins.", 42),
        panel);
    scene.add(canvas("noCoinsPicture", 540, 910, 360, 230, "Extra/coins2000"), panel);
    // Shown while no video can come, in the place of the coins a video pays: where else coins
    // are found.
    scene.add(hidden(withText(canvas("noCoinsElse", 540, 930, 780, 150), "", 40)), panel);
    scene.add(button("cancelCoins", 310, 1320, "CANCEL"), panel);
    // Wide enough for "AD LOADING..." with a margin.
    SceneObject getCoins = wideButton("getCoins", 740, 1320, "WATCH AD");
    getCoins.width = 440;
    scene.add(getCoins, panel);
}

void buildConnectionLost(Scene& scene, ObjectHandle root) {
    ObjectHandle panel =
        scene.add(withSound(hidden(canvas("connectionLost", 540, 960)), "whoosh"), root);
    scene.add(blocker("connectionBlocker"), panel);
    scene.add(canvas("connectionPanel", 540, 960, 860, 760, "Extra/panel"), panel);
    scene.add(canvas("connectionIcon", 540, 780, 190, 190, "Extra/wifiOff"), panel);
    scene.add(withText(canvas("connectionTitle", 540, 940, 760, 90), "No connection", 64), panel);
    scene.add(withText(canvas("connectionMessage", 540, 1030, 800, 70),
                       "Check your network connection.", 42),
              panel);
    scene.add(hidden(withText(canvas("reconnectText", 540, 1110, 760, 70), "", 40)), panel);
    scene.add(button("connectionLostButton", 540, 1230, "TRY AGAIN"), panel);
}

}  // namespace

void buildRandomPlayer(Scene& scene) {
    SceneObject rootObject = canvas("Canvas", 540, 960, 1080, 1920);
    rootObject.canvasMatch = 0.0f;         // portrait: scale by the screen's width
    rootObject.layoutRect = LayoutRect{};  // fitted into the safe area
    ObjectHandle root = scene.add(std::move(rootObject));
    scene.add(canvas("background", 540, 960, 1080, 1920, "Extra/background"), root);
    scene.add(withSound(canvas("clickSoundRef", 540, 960), "tap"), root);

    buildPlayers(scene, root);
    buildNoCoins(scene, root);
    buildConnectionLost(scene, root);
    // Above both panels: the way back is open whatever the screen waits for.
    scene.add(control(canvas("backButton", 90, 90, 120, 120, "Extra/back")), root);
}

}  // namespace jl

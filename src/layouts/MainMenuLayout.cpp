// The main menu's layout, at the 1080x1920 reference resolution.
#include "layouts/MainMenuLayout.h"

#include <array>
#include <string>
#include <string_view>

#include "game/CoinMatch.h"
#include "layouts/LayoutKit.h"
#include "platform/Scene.h"
#include "state/DailyRewardTable.h"

namespace jl {

namespace {

constexpr Color kTextGold{1, 0.86f, 0.35f, 1};
// Sentences inside the panels use this size and captions use kLabelText; titles and other labels
// pass a number of their own.
constexpr float kBodyText = 44;
constexpr float kLabelText = 40;

// x and y are the centre of the text box, given in screen coordinates even when the label goes
// under a parent: a child is not placed relative to it. No picture is passed, so the box shows
// text alone. The dark default suits the light panels; callers pass kTextLight for text over the
// background or a coloured button.
SceneObject label(std::string_view name, float x, float y, float w, float h, std::string_view text,
                  float size, Color colour = kTextDark) {
    return withText(canvas(name, x, y, w, h), text, size, colour);
}

// Takes the object by value and hands it back, so it can wrap label() inside a scene.add call.
// Alignment shifts the text within its box, not the box: "rewardsCoins" at x 620 and 320 wide
// starts its text at 460, exactly where the 80 wide icon centred on 420 ends.
SceneObject aligned(SceneObject made, TextAlign align) {
    made.textAlign = align;
    return made;
}

// A wide menu button with its own tap sound.
SceneObject menuButton(std::string_view name, float y, std::string_view image,
                       std::string_view text) {
    // The height is fixed at 160, so callers must keep their y values further apart than that; the
    // menu's step of 190 leaves a gap of 30.
    return withSound(control(withText(canvas(name, 540, y, 780, 160, image), text, 58, kTextLight)),
                     "tap");
}

// The height is fixed at 130, so rows placed closer than that overlap. No sound is attached: a
// button that needs its own tap sound is wrapped in withSound by the caller, as "ssNext" and
// "continueMatch" are.
SceneObject smallButton(std::string_view name, float x, float y, float w, std::string_view image,
                        std::string_view text) {
    return control(withText(canvas(name, x, y, w, 130, image), text, 42, kTextLight));
}

// A square of 110 centred on x and y, so it reaches 55 to each side. A title at the same height
// has to end before x - 55.
SceneObject closeButton(std::string_view name, float x, float y) {
    return control(canvas(name, x, y, 110, 110, "Extra/close"));
}

// The slider is added to the root before the header, and later siblings lie over earlier ones;
// swapping the two would let the panel cover the bar. The slider's controls are its children, so
// they travel with it.
void buildHeader(Scene& scene, ObjectHandle root) {
    // The slider sits under the header until it drops out; the header takes the taps above it.
    // Its bottom edge meets the header's; it holds the sound and, under it, the game speed.
    ObjectHandle slider = scene.add(
        withHoldingAnimation(
            withHoldingAnimation(canvas("settingSlider", 945, -70, 260, 600, "Extra/sliderPanel"),
                                 "settingSlider", 0.35f),
            "settingSliderClose", 0.35f),
        root);
    // The slider's children are placed for its resting position, above the top of the screen or
    // behind the header, and come into view only when the panel drops. A new control has to fit
    // the panel's span at rest, from y -370 to 230.
    scene.add(withSound(control(canvas("sound", 945, -275, 120, 120, "Extra/seqSound")), "tap"),
              slider);
    scene.add(label("soundLabel", 945, -175, 240, 60, "SOUND", 40), slider);

    // The bar spans y 0 to 230. The slider at rest also ends at 230 (-70 plus half of 600), so a
    // change to the height of one calls for the same change to the other, or the panel's edge
    // shows below the bar.
    ObjectHandle header =
        scene.add(control(canvas("menuHeader", 540, 115, 1080, 230, "Extra/headerBar")), root);
    // The frame is the control and the picture is its child, 30 smaller in each direction, so a
    // rim of 15 stays visible around it.
    ObjectHandle profile = scene.add(
        control(canvas("profileBorderGroup", 125, 115, 176, 176, "Extra/avatarFrame")), header);
    scene.add(canvas("profileImage", 125, 115, 146, 146, "Extra/seq_icon3"), profile);

    scene.add(canvas("coinBar", 500, 115, 400, 110, "Extra/coinBar"), header);
    scene.add(canvas("coinIcon", 345, 115, 96, 96, "Extra/coinIcon"), header);
    // Left aligned so that a growing number extends to the right and keeps its start at x 400,
    // just past the icon's edge at 393.
    scene.add(aligned(label("mainCoins", 530, 115, 260, 90, "00", 58, kTextLight), TextAlign::Left),
              header);

    scene.add(withSound(control(canvas("setting", 990, 115, 136, 136, "Extra/settings")), "tap"),
              header);

    // The game speed: one button per choice; the chosen one is green, the others grey.
    scene.add(label("speedLabel", 945, -105, 240, 60, "SPEED", 40), slider);
    // The two arrays run in parallel: the same index gives the object's name and its caption. A
    // further choice needs an entry in both and room in the slider.
    const std::array<std::string_view, 3> speeds{"speedNormal", "speedFast", "speedInstant"};
    const std::array<std::string_view, 3> names{"NORMAL", "FAST", "INSTANT"};
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        // The three buttons land at y -25, 65 and 155. At 76 high they leave gaps of 14, and the
        // last ends at 193, inside the slider's bottom edge at 230.
        const float y = -25 + 90 * static_cast<float>(i);
        scene.add(withSound(control(withText(canvas(speeds[i], 945, y, 240, 76, "Extra/buttonGrey"),
                                             names[i], 40, kTextLight)),
                            "tap"),
                  slider);
    }
}

void buildHome(Scene& scene, ObjectHandle root) {
    // The name of the game over a fan of the cards that matter most.
    const std::array<std::string_view, 5> fan{"Cards/j1", "Cards/ha", "Cards/j", "Cards/ba",
                                              "Cards/j2"};
    // Cards stand 120 apart and are 130 wide, so each overlaps the one before it by 10; the order
    // of the array is therefore also the order of stacking.
    for (std::size_t i = 0; i < fan.size(); ++i) {
        const float x = 300 + 120 * static_cast<float>(i);
        // A smaller y is higher on the screen: the middle card stands at 330, its neighbours at
        // 345 and the outer two at 370, which makes the arch.
        const float y = i == 2 ? 330 : (i == 1 || i == 3 ? 345 : 370);
        scene.add(canvas("fanCard" + std::to_string(i + 1), x, y, 130, 180, fan[i]), root);
    }
    // Added after the cards so that it lies over the lower edges of the third and fourth.
    scene.add(canvas("fanChip", 610, 440, 90, 90, "Coins/greenCoin"), root);
    scene.add(label("titleText", 540, 560, 1000, 140, "JACKLINE", 124, kTextLight), root);
    scene.add(
        label("subtitleText", 540, 655, 960, 60, "Cards, chips and five in a row", 42, kTextGold),
        root);

    scene.add(menuButton("singlePlayer", 820, "Extra/buttonGreen", "PLAY VS COMPUTER"), root);
    scene.add(menuButton("multiPlayer", 1010, "Extra/buttonBlue", kCoinMatchName), root);
    // The handle is kept because the badge and its number are children of this button. Both use
    // the same centre and size, and the text is added second so that the badge does not cover it.
    ObjectHandle levels =
        scene.add(menuButton("levelMain", 1200, "Extra/buttonOrange", "LEVELS"), root);
    scene.add(canvas("levelBadge", 810, 1200, 130, 100, "Extra/badge"), levels);
    scene.add(label("levelMainText", 810, 1200, 130, 100, "01", 52, kTextDark), levels);
    scene.add(menuButton("storeButton", 1390, "Extra/buttonPurple", "CHIP STORE"), root);

    scene.add(withSound(control(canvas("stats", 330, 1610, 190, 190, "Extra/statsIcon")), "tap"),
              root);
    scene.add(label("statsLabel", 330, 1745, 360, 60, "STATISTICS", kLabelText, kTextLight), root);
    scene.add(
        withSound(control(canvas("howToPlay", 750, 1610, 190, 190, "Extra/rulesIcon")), "tap"),
        root);
    scene.add(label("howToPlayLabel", 750, 1745, 360, 60, "HOW TO PLAY", kLabelText, kTextLight),
              root);

    // It has no picture and is not a control: all it brings to the scene is its sound.
    scene.add(withSound(canvas("clickSoundRef", 540, 960), "tap"), root);
}

// The blocker goes in first, then the panel, then the contents, because later children lie over
// earlier ones. The other sliding panels are built in the same order.
void buildSinglePlayer(Scene& scene, ObjectHandle root) {
    ObjectHandle group = scene.add(slidingPanel("singlePlayerGroup"), root);
    scene.add(blocker("singleBlocker"), group);
    scene.add(canvas("singlePanel", 540, 960, 940, 1420, "Extra/panel"), group);
    // Narrow enough to keep clear of the close control in the panel's corner.
    scene.add(label("singleTitle", 540, 360, 660, 90, "PLAY VS COMPUTER", 60), group);
    scene.add(canvas("singleMainImage", 540, 540, 300, 220, "Extra/single_player"), group);
    // The older two-step choice of the player count; the count now sits beside the difficulty.
    ObjectHandle opponents = scene.add(hidden(canvas("singleOpponents", 540, 760)), group);
    scene.add(label("singleOpponentsText", 540, 760, 760, 60, "How many opponents?", kBodyText),
              opponents);

    // One parent holds both the choice of opponents and the four difficulties, so they show and
    // hide together.
    ObjectHandle difficulty = scene.add(canvas("singleDifficulty", 540, 1000), group);
    scene.add(label("opponentsLabel", 540, 720, 760, 60, "OPPONENTS", kLabelText), difficulty);
    scene.add(smallButton("player1", 330, 820, 380, "Extra/buttonBlue", "1 OPPONENT"), difficulty);
    scene.add(smallButton("player2", 750, 820, 380, "Extra/buttonBlue", "2 OPPONENTS"), difficulty);
    // The ring starts around "player1", sharing its centre. It is 32 larger than the 380 by 130
    // button in both directions, so it stands out by 16 on each side; a change to the button's
    // size needs the same change here.
    scene.add(canvas("opponentMark", 330, 820, 412, 162, "Extra/choiceRing"), difficulty);
    scene.add(label("difficultyLabel", 540, 985, 760, 60, "DIFFICULTY", kLabelText), difficulty);
    // The difficulties follow in steps of 140, which leaves 10 between buttons; the last ends at
    // 1575, above the panel's bottom edge at 1670.
    scene.add(smallButton("easy", 540, 1090, 600, "Extra/buttonGreen", "EASY"), difficulty);
    scene.add(smallButton("medium", 540, 1230, 600, "Extra/buttonOrange", "MEDIUM"), difficulty);
    scene.add(smallButton("hard", 540, 1370, 600, "Extra/buttonRed", "HARD"), difficulty);
    scene.add(smallButton("expert", 540, 1510, 600, "Extra/buttonPurple", "EXPERT"), difficulty);
    scene.add(closeButton("backButton", 930, 330), group);
}

void buildStatistics(Scene& scene, ObjectHandle root) {
    ObjectHandle stats = scene.add(slidingPanel("statsMain"), root);
    scene.add(blocker("statsBlocker"), stats);
    scene.add(canvas("statsPanel", 540, 960, 940, 1300, "Extra/panel"), stats);
    scene.add(label("statsTitle", 540, 420, 760, 90, "STATISTICS", 64), stats);
    scene.add(canvas("statsPicture", 540, 545, 130, 130, "Extra/statsIcon"), stats);
    scene.add(label("leaderName", 540, 650, 760, 70, "GUEST", 52), stats);
    // Here value is the name of the object that shows the figure, not the figure itself; every row
    // starts with "0". text is the fixed caption.
    struct Row {
        std::string_view value, text;
    };
    constexpr std::array<Row, 6> rows{{{"leaderVsCmp", "Won vs computer"},
                                       {"leaderSeqVsCmp", "Sequences, computer"},
                                       {"leaderVsReal", "Coin matches won"},
                                       {"leaderVsRealRate", "Coin match win rate"},
                                       {"leaderSeqVsReal", "Coin match sequences"},
                                       {"leaderCoins", "Coins"}}};
    // Rows stand 115 apart from y 780, so the sixth is at 1355 and ends at 1403, well inside the
    // panel's edge at 1610. Reordering the array moves a figure without renaming it, while the
    // numbered row and caption names follow the position.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float y = 780 + 115 * static_cast<float>(i);
        const std::string n = std::to_string(i + 1);
        scene.add(canvas("statRow" + n, 540, y, 840, 96, "Extra/statRow"), stats);
        // The caption's box runs from x 130 to 690 and the figure's from 720 to 940, so with
        // opposite alignments they share a row without touching.
        scene.add(aligned(label("statLabel" + n, 410, y, 560, 70, rows[i].text, kLabelText),
                          TextAlign::Left),
                  stats);
        scene.add(aligned(label(rows[i].value, 830, y, 220, 70, "0", 46), TextAlign::Right), stats);
    }
    scene.add(closeButton("backButtonLeader", 930, 390), stats);
}

// The rules in pages a phone can read; the rules pages companion turns them.
void buildHowToPlay(Scene& scene, ObjectHandle root) {
    // The pages and the turning controls are all children of the sliding panel, but each page has
    // a parent of its own, so showing or hiding that one object switches its heading, picture and
    // text together.
    ObjectHandle rules = scene.add(slidingPanel("howToPlay"), root);
    scene.add(blocker("rulesBlocker"), rules);
    scene.add(canvas("rulesPanel", 540, 960, 960, 1500, "Extra/panel"), rules);
    scene.add(label("rulesTitle", 540, 320, 760, 90, "HOW TO PLAY", 64), rules);
    // The members are views and own no text, so whatever they point to must outlive the array.
    struct Page {
        std::string_view heading, picture, body;
    };
    // The amounts come from the coin match's constants, so the rules text follows when those
    // change.
    const std::string stake = std::to_string(kCoinMatchStake);
    // Kept in a named string because the last page's body is a view of it. Building the sentence
    // directly inside the array would leave that view pointing at a destroyed temporary.
    const std::string coinMatches = "In a coin match " + stake +
                                    " coins are at stake: a win pays " +
                                    std::to_string(kCoinMatchWin) + ", a draw " +
                                    std::to_string(kCoinMatchDraw) + ", a loss costs the " + stake +
                                    ". Every turn has a time limit, shown on your bar: a "
                                    "missed turn loses the match.";
    // The size is written out here and again in the "1 / 7" label below; a page added or removed
    // changes both.
    const std::array<Page, 7> pages{{
        {"Make two sequences", "Coins/greenCoin_seq",
         "A sequence is five of your chips in a row, a column or a diagonal. The first player "
         "with two sequences wins the match."},
        {"Cards and chips", "Cards/h7",
         "You hold five cards. On your turn, tap a card, then tap a free cell that shows the same "
         "card: your chip goes there. Every card is on the board twice. After your move you draw "
         "a new card."},
        {"Corners", "Cards/j",
         "The four corner cells show the corner card. Play a corner card to claim a free corner. "
         "A corner counts only for its owner: your corner and the next three cells outward in a "
         "line make a sequence."},
        {"Both Jacks", "Cards/j2",
         "A two-eyed Jack puts your chip on any free cell. A one-eyed Jack takes away one chip of "
         "an opponent, but never a chip of a finished sequence."},
        {"Dead cards", "Extra/cardBack",
         "A card whose cells are all taken is a dead card. Tap it on your turn to exchange it for "
         "a new card; your move is still yours to make."},
        {"Winning and draws", "Extra/trophy",
         "Two sequences win. When the board is full, or the player to move holds no card that "
         "can be played, the match is a draw."},
        {"Coin matches", "Extra/coins500", coinMatches},
    }};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        SceneObject page = canvas("rulesPage" + n, 540, 900);
        // The first page alone starts visible, in step with the page number's starting text.
        ObjectHandle handle = scene.add(i == 0 ? page : hidden(page), rules);
        scene.add(label("rulesHeading" + n, 540, 450, 820, 80, pages[i].heading, 56), handle);
        scene.add(canvas("rulesPicture" + n, 540, 640, 190, 250, pages[i].picture), handle);
        // The body's box runs from y 770 to 1330, between the picture, which ends at 765, and the
        // turning buttons, which begin at 1515. A longer text has to fit 800 by 560.
        scene.add(label("rulesText" + n, 540, 1050, 800, 560, pages[i].body, kBodyText), handle);
    }
    scene.add(smallButton("rulesPrev", 230, 1580, 200, "Extra/buttonBlue", "<"), rules);
    scene.add(label("rulesPageNumber", 540, 1580, 300, 70, "1 / 7", 44), rules);
    scene.add(smallButton("rulesNext", 850, 1580, 200, "Extra/buttonBlue", ">"), rules);
    scene.add(closeButton("backButtonRules", 940, 300), rules);
}

// The six days form two rows of three, with the claim controls under them.
void buildDailyRewards(Scene& scene, ObjectHandle root) {
    ObjectHandle daily = scene.add(slidingPanel("dailyRewardsMain"), root);
    scene.add(blocker("dailyBlocker"), daily);
    scene.add(canvas("dailyPanel", 540, 960, 960, 1420, "Extra/panel"), daily);
    scene.add(label("dailyTitle", 540, 350, 760, 90, "DAILY REWARDS", 64), daily);
    scene.add(canvas("rewardsCoinIcon", 420, 455, 80, 80, "Extra/coinIcon"), daily);
    scene.add(aligned(label("rewardsCoins", 620, 455, 320, 80, "0", 52), TextAlign::Left), daily);
    // One picture per day, day 1 first. Neighbouring days may share a picture, so the entries must
    // stay six even where they repeat.
    constexpr std::array<std::string_view, 6> treasures{"Extra/treasure1", "Extra/treasure1",
                                                        "Extra/treasure2", "Extra/treasure3",
                                                        "Extra/treasure3", "Extra/treasure4"};
    for (int k = 1; k <= 6; ++k) {
        const std::string n = std::to_string(k);
        // Days count from 1, so the column is (k - 1) % 3 and the row (k - 1) / 3. Day 5 gives
        // column 1 and row 1, which is x 540 and y 1020. Boxes of 260 by 300 leave gaps of 30 both
        // ways.
        const float x = 250 + 290 * static_cast<float>((k - 1) % 3);
        const float y = 690 + 330 * static_cast<float>((k - 1) / 3);
        ObjectHandle box = scene.add(canvas("dailyDay" + n, x, y, 260, 300, "Extra/seqBox"), daily);
        scene.add(label("day" + n + "Label", x, y - 110, 240, 56, "DAY " + n, kLabelText), box);
        scene.add(canvas("dailyTreasure" + n, x, y + 5, 170, 140,
                         treasures[static_cast<std::size_t>(k - 1)]),
                  box);
        // The amount is read from the reward table at the same index as the picture, so the label
        // matches the table without a second list; the table needs at least six entries.
        scene.add(
            label("day" + n + "Amount", x, y + 110, 240, 56,
                  std::to_string(kDailyRewardCoins[static_cast<std::size_t>(k - 1)]), kLabelText),
            box);
        // Added last and as large as the box, so that once shown it lies over the day's label,
        // picture and amount.
        scene.add(hidden(canvas("day" + n + "Blur", x, y, 260, 300, "Extra/dayBlur")), box);
    }
    // Starts hidden at the centre of day 1's box, and is a child of the whole panel rather than of
    // a day, so it lies over the boxes added before it.
    scene.add(hidden(withSound(withParticles(canvas("coinParticle", 250, 690, 360, 320),
                                             ParticleKind::Coins, 1.5f, Color{1, 0.84f, 0, 1}),
                               "coins")),
              daily);
    scene.add(smallButton("claim", 540, 1270, 600, "Extra/buttonGreen", "CLAIM"), daily);
    scene.add(smallButton("doubleUp", 540, 1430, 600, "Extra/buttonOrange", "WATCH AD: x2"), daily);
    // The cover over the double-up control until an ad is ready; it takes the taps meanwhile.
    scene.add(control(withText(canvas("maskDoubleUp", 540, 1430, 600, 130, "Extra/maskDouble"),
                               "AD LOADING...", 42, kTextLight)),
              daily);
    scene.add(closeButton("rewardsCancel", 940, 320), daily);
}

// A prompt that the player closes by tapping it anywhere.
void buildTapPrompt(Scene& scene, ObjectHandle root, std::string_view name, std::string_view title,
                    std::string_view picture, std::string_view text,
                    std::string_view hint = "TAP TO CONTINUE") {
    // The name doubles as a prefix: "levelPopup" yields "levelPopupPanel", "levelPopupTitle" and
    // so on, so prompts with different names do not collide. The copy is needed because a view
    // cannot be joined to a literal with +.
    const std::string n(name);
    // The full-screen overlay is itself the control and the parts on it are plain objects, so no
    // separate close button is needed.
    ObjectHandle prompt = scene.add(
        withAnimation(hidden(control(canvas(name, 540, 960, 1080, 1920, "Extra/overlay"))),
                      "slideIn", 0.4f, false, true),
        root);
    scene.add(canvas(n + "Panel", 540, 960, 880, 860, "Extra/panel"), prompt);
    scene.add(label(n + "Title", 540, 650, 760, 90, title, 60), prompt);
    scene.add(canvas(n + "Picture", 540, 830, 220, 220, picture), prompt);
    scene.add(label(n + "Text", 540, 1060, 760, 200, text, kBodyText), prompt);
    scene.add(label(n + "Hint", 540, 1290, 760, 60, hint, 40, Color{0.4f, 0.3f, 0.15f, 1}), prompt);
}

// There is no close control in the corner; the two buttons are the ways out that the panel offers.
void buildRateUs(Scene& scene, ObjectHandle root) {
    ObjectHandle rate = scene.add(slidingPanel("rateUsPopup"), root);
    scene.add(blocker("rateBlocker"), rate);
    scene.add(canvas("ratePanel", 540, 970, 880, 900, "Extra/panel"), rate);
    scene.add(label("rateTitle", 540, 650, 760, 90, "ENJOYING JACKLINE?", 58), rate);
    scene.add(canvas("rateStars", 540, 815, 600, 120, "Extra/stars"), rate);
    scene.add(label("rateText", 540, 990, 760, 140,
                    "Tell other players what you think: rate the game in the store.", kBodyText),
              rate);
    scene.add(smallButton("rateNow", 540, 1160, 560, "Extra/buttonGreen", "RATE NOW"), rate);
    scene.add(smallButton("rateLater", 540, 1305, 560, "Extra/buttonGrey", "LATER"), rate);
}

void buildStartScreen(Scene& scene, ObjectHandle root) {
    // The parent carries just the name and the hidden state. The full-size sheet beneath the
    // contents covers the menu, and being a control it takes the taps that miss the button.
    ObjectHandle start = scene.add(hidden(canvas("startScreen", 540, 960)), root);
    scene.add(control(canvas("startSheet", 540, 960, 1080, 1920, "Extra/background")), start);
    const std::array<std::string_view, 3> cards{"Cards/j1", "Cards/j", "Cards/j2"};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The cards stand at x 360, 540 and 720. At 170 wide they leave gaps of 10, and the middle
        // one is raised by 30.
        scene.add(canvas("startCard" + std::to_string(i + 1), 360 + 180 * static_cast<float>(i),
                         i == 1 ? 430 : 460, 170, 240, cards[i]),
                  start);
    }
    scene.add(label("startTitle", 540, 700, 1000, 120, "WELCOME", 100, kTextLight), start);
    scene.add(label("startText", 540, 960, 900, 300,
                    "Put your chips on the cards you play. Five in a row make a sequence; two "
                    "sequences win. A short guided match shows you how.",
                    48, kTextLight),
              start);
    scene.add(
        withSound(smallButton("ssNext", 540, 1330, 600, "Extra/buttonGreen", "LET'S PLAY"), "tap"),
        start);
}

// The match the last run left unfinished: continue it, or leave it for later.
void buildContinuePanel(Scene& scene, ObjectHandle root) {
    // Like the rating panel it has no corner control, so the player answers with one of the two
    // buttons.
    ObjectHandle panel = scene.add(slidingPanel("continuePanel"), root);
    scene.add(blocker("continueBlocker"), panel);
    scene.add(canvas("continueBack", 540, 960, 880, 700, "Extra/panel"), panel);
    scene.add(label("continueTitle", 540, 720, 760, 90, "UNFINISHED MATCH", 58), panel);
    scene.add(label("continueText", 540, 880, 760, 140,
                    "Your last match was not finished. Go on where you left it?", kBodyText),
              panel);
    scene.add(
        withSound(smallButton("continueMatch", 540, 1060, 560, "Extra/buttonGreen", "CONTINUE"),
                  "tap"),
        panel);
    scene.add(smallButton("continueLater", 540, 1210, 560, "Extra/buttonGrey", "NOT NOW"), panel);
}

}  // namespace

// Home comes first, then the header, then the panels and prompts, and this order is also the
// stacking: what is built later lies over what was built earlier. Moving a panel ahead of the
// header would put it beneath the bar.
void buildMainMenu(Scene& scene) {
    // A world object added without a parent, so it stays outside the canvas and its fitting into
    // the safe area. 108 by 192 keeps the proportions of the 1080 by 1920 canvas.
    scene.add(world("background", {0, 0, 0}, 108, 192, "Extra/background"));
    SceneObject rootObject = canvas("Canvas", 540, 960, 1080, 1920);
    rootObject.canvasMatch = 0.0f;         // portrait: scale by the screen's width
    rootObject.layoutRect = LayoutRect{};  // fitted into the safe area
    // The settings above must be made before this call, since the object is moved into the scene;
    // from here on the handle stands for it.
    ObjectHandle root = scene.add(std::move(rootObject));

    // The settings slider drops over the title and the buttons, from under the header.
    buildHome(scene, root);
    buildHeader(scene, root);
    buildSinglePlayer(scene, root);
    buildStatistics(scene, root);
    buildHowToPlay(scene, root);
    buildDailyRewards(scene, root);
    buildTapPrompt(scene, root, "levelPopup", "TWELVE LEVELS", "Extra/trophy",
                   "Each level is a match with a goal of its own. Win one to open the next and "
                   "earn coins.");
    buildTapPrompt(scene, root, "storePopup", "NEW CHIPS", "Coins/diamondGold",
                   "The chip store has new designs for your chips: buy them with coins or unlock "
                   "them by watching ads.");
    buildRateUs(scene, root);
    buildStartScreen(scene, root);
    buildContinuePanel(scene, root);
    // The coin match's notices; the menu writes the forfeit's text when it has one to tell.
    buildTapPrompt(scene, root, "forfeitNotice", std::string(kCoinMatchName) + " LOST",
                   "Extra/coins500", "");
    // Passes its own hint in place of the default, because a tap here leads on to the profile.
    buildTapPrompt(scene, root, "namePrompt", "CHOOSE A NAME", "Extra/seq_icon3",
                   "In a coin match your opponent sees your name. Choose one in your profile, "
                   "then play.",
                   "TAP TO OPEN THE PROFILE");
}

}  // namespace jl

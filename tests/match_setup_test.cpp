// Opening the match screen: the settings it reads, the deal, the chip pictures, the tablet rule
// and the winner panel's branch.
#include <gtest/gtest.h>

#include <set>

#include "game/Hands.h"
#include "game/WinnerAnimation.h"
#include "match_fixture.h"
#include "screen/TabletScale.h"
#include "state/ChipDesigns.h"

namespace jl {
namespace {

using test::Match;
using test::MatchOptions;

// A fresh match of each size: slots, panels, labels, markers and a clean deal.
TEST(MatchSetup, DealsFiveDistinctFreeCardsToEveryPlayer) {
    struct Case {
        std::string players;
        std::size_t slots;
        bool thirdPanel;
    };
    for (const Case& c : {Case{"2", 10, false}, Case{"3", 15, true}}) {
        SCOPED_TRACE(c.players);
        Match match({.players = c.players});
        const PlayerScript& s = match.script();
        ASSERT_EQ(s.state.handCards.size(), c.slots);
        std::set<int> seen;
        for (int index : s.state.handCards) {
            ASSERT_NE(index, kNone);
            EXPECT_TRUE(seen.insert(index).second) << index << " dealt twice";
            EXPECT_EQ(match.status(index), "Y");
        }
        EXPECT_EQ(match.object("p3Main").isShown(), c.thirdPanel);
        EXPECT_FALSE(match.object("p3Text").isShown());
        EXPECT_FALSE(match.object("p2Text").isShown());  // ordinary match: no opponent name
        EXPECT_TRUE(match.object("p1Turn").isShown());
        EXPECT_FALSE(match.object("p2Turn").isShown());
        EXPECT_FALSE(match.object("centerCards").isShown());
        EXPECT_FALSE(s.state.turnTimer.running);
        for (int k = 0; k < 5; ++k) {
            ObjectHandle slot = match.object("card" + std::to_string(k + 1));
            EXPECT_TRUE(slot.isShown());
            EXPECT_EQ(slot.image(), "Cards/" + match.cards()[s.state.handCards[k]].cardName);
        }
        // Nothing the controllers name is missing from the layout.
        for (const std::string& line : match.platform.log.lines) ADD_FAILURE() << line;
    }
}

TEST(MatchSetup, RandomModeShowsTheOpponentAndStartsTheCountdown) {
    MatchOptions options{.random = "Y"};
    Match match(options);
    // Defaults when matching stored nothing.
    EXPECT_EQ(match.object("p2Text").text(), "Guest123");
    EXPECT_EQ(match.object("p2Image").image(), "Extra/seq_icon7");
    EXPECT_EQ(match.object("p1Image").image(), "Extra/seq_icon2");
    EXPECT_TRUE(match.script().state.turnTimer.running);
}

TEST(MatchSetup, ReadsStoredNamesAvatarsAndSound) {
    Match match(
        {.random = "Y", .sound = "off", .oppoName = "Rook77", .oppoAvatar = "12", .avatar = "5"});
    EXPECT_EQ(match.object("p2Text").text(), "Rook77");
    EXPECT_EQ(match.object("p2Image").image(), "Extra/seq_icon12");
    EXPECT_EQ(match.object("p1Image").image(), "Extra/seq_icon5");
    EXPECT_FALSE(match.script().state.soundOn);
    // Sound off: the end-of-match objects stay silent when they appear.
    EXPECT_TRUE(match.object("gameOverAnim").get()->sound->muted);
    EXPECT_TRUE(match.object("wonCoins").get()->sound->muted);
    EXPECT_TRUE(match.object("coinParticle").get()->sound->muted);
}

// testMode's scripted first picks give the tutorial-like hand d6, d6, j2, dk, da.
TEST(MatchSetup, TestModeDealsTheScriptedHand) {
    Match match({.testMode = true});
    const std::vector<int>& hand = match.script().state.handCards;
    EXPECT_EQ(std::vector<int>(hand.begin(), hand.begin() + 5),
              (std::vector<int>{1, 34, 106, 7, 8}));
    EXPECT_EQ(match.object("card3").image(), "Cards/j2");
}

TEST(MatchSetup, TabletModelsScaleTheCanvasAndTheBoardOverlay) {
    for (const auto& [model, factor] : {std::pair<std::string, float>{"iPad Pro (11-inch)", 0.38f},
                                        {"Pixel 7", 0.0f},
                                        {"My iPad", 0.38f}}) {
        SCOPED_TRACE(model);
        HeadlessPlatform platform;
        platform.device.model = model;
        ScreenHost host(platform.services);
        registerScreens(host);
        host.open("MainGame");
        EXPECT_EQ(host.scene()->find("Canvas").get()->canvasMatch, factor);
        EXPECT_EQ(host.scene()->find("seqCanvas").get()->canvasMatch, factor);
        EXPECT_EQ(host.findComponent<PlayerScript>()->identifier, model);
    }
}

// The winner panel picks its branch from "Seq Random" with "Y" as default.
TEST(MatchSetup, WinnerPanelTakesItsBranchFromTheStoredMode) {
    struct Case {
        bool stored;
        std::string random;
        std::string trigger;
    };
    for (const Case& c : {Case{false, "", "RandomMode"}, Case{true, "N", "SinglePlayer"},
                          Case{true, "Y", "RandomMode"}}) {
        Match match({.random = c.random, .storeRandom = c.stored});
        EXPECT_EQ(match.object("winnerAnim").get()->triggers, std::vector<std::string>{c.trigger});
        // With the key absent the match itself is ordinary.
        if (!c.stored) {
            EXPECT_FALSE(match.script().state.randomMode);
        }
    }
}

// Chip pictures by the stored design, in an ordinary match: the human and the first opponent
// by the table, the third player the layout's red unless another player already wears it.
TEST(MatchSetup, ChipDesignsDressEveryPlayerApart) {
    for (const std::string players : {"2", "3"}) {
        for (int design = 1; design <= 9; ++design) {
            SCOPED_TRACE(players + " players, design " + std::to_string(design));
            Match match({.players = players, .selectedChip = design});
            const ChipDesign* row = chipDesign(design);
            const std::string human =
                row->humanChip.empty() ? "Coins/greenCoin" : std::string(row->humanChip);
            const std::string opponent =
                row->opponentChip.empty() ? "Coins/blueCoin" : std::string(row->opponentChip);
            EXPECT_EQ(match.object("coin1").image(), human);
            EXPECT_EQ(match.object("coin2").image(), opponent);
            // The red chip bought (design 4): the third player takes the first design that
            // neither other player shows.
            EXPECT_EQ(match.object("coin3").image(),
                      design == 4 ? "Coins/greenCoin" : "Coins/redCoin");
            EXPECT_EQ(match.object("p3Legend").image(), match.object("coin3").image());
        }
    }
}

// Whatever the human owns and whatever random mode draws for the opponent, three players never
// share a chip picture, and the chips they put on the board are their own.
TEST(MatchSetup, NoTwoPlayersOfAMatchWearTheSameChips) {
    for (const std::string random : {"N", "Y"}) {
        for (int design = 1; design <= 9; ++design) {
            for (std::uint64_t seed = 1; seed <= (random == "Y" ? 12u : 1u); ++seed) {
                SCOPED_TRACE(random + " design " + std::to_string(design) + " seed " +
                             std::to_string(seed));
                Match match(
                    {.players = "3", .random = random, .selectedChip = design, .seed = seed});
                const std::set<std::string> pictures{match.object("coin1").image(),
                                                     match.object("coin2").image(),
                                                     match.object("coin3").image()};
                EXPECT_EQ(pictures.size(), 3u);
            }
        }
    }
    Match match({.players = "3", .selectedChip = 4});
    match.script().setupChip(11, "player1", "R");
    match.script().setupChip(12, "player3", "R");
    match.script().setupChip(13, "player3", "S");
    EXPECT_EQ(match.object("coin_11").image(), "Coins/redCoin");
    EXPECT_EQ(match.object("coin_12").image(), "Coins/greenCoin");
    EXPECT_EQ(match.object("coin_13").image(), "Coins/greenCoin_seq");
}

// Random mode: the opponent's design is drawn again until it differs from the human's, with the
// look-alike rows giving way.
TEST(MatchSetup, RandomModeOpponentDesignNeverLooksLikeTheHumans) {
    struct Case {
        int design;
        std::set<std::string> never;
        std::size_t distinct;  // designs seen over many matches
    };
    for (const Case& c : {Case{2, {"Coins/blueCoin", "Coins/turquoiseCoin"}, 6},
                          Case{5, {"Coins/pinkCoin", "Coins/lightPurpleCoin"}, 6},
                          Case{3, {"Coins/yellowCoin", "Coins/diamondGold"}, 7}, Case{9, {}, 8}}) {
        SCOPED_TRACE(c.design);
        std::set<std::string> seen;
        for (std::uint64_t seed = 1; seed <= 120; ++seed) {
            Match match({.random = "Y", .selectedChip = c.design, .seed = seed});
            const std::string opponent = match.object("coin2").image();
            EXPECT_EQ(c.never.count(opponent), 0u) << opponent;
            seen.insert(opponent);
        }
        EXPECT_EQ(seen.size(), c.distinct);
    }
}

TEST(ChipDesigns, TableRowsAndOpponentTable) {
    EXPECT_EQ(chipDesign(0), nullptr);
    EXPECT_EQ(chipDesign(10), nullptr);
    EXPECT_EQ(chipDesign(8)->showcaseImage, "Coins/diamondGold");
    EXPECT_EQ(chipDesign(9)->price, 25000);
    EXPECT_EQ(chipDesign(4)->levelText, "LEVEL 07");
    EXPECT_EQ(randomOpponentChip(6, 2), "Coins/greenCoin");
    EXPECT_EQ(randomOpponentChip(6, 1), "Coins/turquoiseCoin");
    EXPECT_EQ(randomOpponentChip(7, 5), "Coins/blueCoin");
    EXPECT_EQ(randomOpponentChip(8, 3), "Coins/diamondBlueCoin");
    EXPECT_EQ(chipPictureApartFrom("Coins/redCoin", "Coins/blueCoin", "Coins/greenCoin"),
              "Coins/redCoin");
    EXPECT_EQ(chipPictureApartFrom("Coins/redCoin", "Coins/redCoin", "Coins/greenCoin"),
              "Coins/blueCoin");
    EXPECT_EQ(chipPictureApartFrom("Coins/redCoin", "Coins/greenCoin", "Coins/redCoin"),
              "Coins/blueCoin");
    EXPECT_TRUE(isTabletModel("iPad8,1"));
    EXPECT_FALSE(isTabletModel("ipad"));  // the rule matches the model name as the device gives it
}

// A stored difficulty the game never writes plays as the hard computer, and the match says and
// saves "hard", so that its save can be continued.
TEST(MatchSetup, AnUnknownStoredDifficultyPlaysShowsAndSavesAsHard) {
    Match match({.difficulty = "nightmare"});
    EXPECT_EQ(match.script().state.difficulty, rules::Difficulty::Hard);
    EXPECT_EQ(match.script().field("difficultyLevel"), "hard");
    EXPECT_EQ(match.script().snapshot().difficultyLevel, "hard");
}

}  // namespace
}  // namespace jl

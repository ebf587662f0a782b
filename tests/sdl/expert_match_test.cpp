// A whole match against the expert in the game's window, by a finger alone: the menu's EXPERT is
// chosen by taps, and the match is played as a person plays it, a card of the hand and then a
// cell it marks, until the end panel, whose MENU control leads back to the menu. Every tap is a
// touch event handed to the window at a control's place as last drawn.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "app/ScreenHost.h"
#include "game/PlayerScript.h"
#include "sdl/GameApp.h"
#include "sdl/KeyboardFocus.h"
#include "state/StoredKeys.h"

namespace jl::sdl::test {
namespace {

// The window's program on a hidden window with the settings in memory, touched by one finger.
class TouchedWindow {
  public:
    TouchedWindow() {
        useDummyDrivers();
        Options options;
        options.mute = true;
        options.seed = 11;
        options.online = false;
        app_ = std::make_unique<GameApp>(options);
        started_ = app_->startInPage({});
    }
    ~TouchedWindow() { app_.reset(); }

    bool started() const { return started_; }
    GameApp& app() { return *app_; }
    ScreenHost& host() { return app_->host(); }
    Scene& scene() { return *host().scene(); }
    SettingsStore& store() { return host().platform().store; }
    void frames(int count) {
        for (int i = 0; i < count; ++i) app_->frame(kFrame);
    }
    // The controls of the board, the hand and the panels that a finger can reach, as last drawn.
    std::vector<FocusStop> reachable() {
        return focusStops(scene(), app_->renderer().hits(), app_->renderer().mapping().viewport());
    }
    // Where the active control NAME was last drawn, if its middle lies on the screen.
    std::optional<PixelRect> boxOf(const std::string& name) {
        ObjectHandle control = scene().findActive(name);
        const HitBox* hit = control ? app_->renderer().hitBoxOf(control.id()) : nullptr;
        if (!hit) return std::nullopt;
        const PixelRect& screen = app_->renderer().mapping().viewport();
        const float x = hit->rect.x + hit->rect.w / 2, y = hit->rect.y + hit->rect.h / 2;
        if (x < screen.x || y < screen.y || x > screen.x + screen.w || y > screen.y + screen.h)
            return std::nullopt;
        return hit->rect;
    }
    // A finger's tap at the middle of the box, then a frame.
    void touch(const PixelRect& box) {
        const auto [w, h] = app_->display().drawableSize();
        SDL_Event e{};
        e.tfinger.fingerId = 1;
        e.tfinger.x = (box.x + box.w / 2) / static_cast<float>(w);
        e.tfinger.y = (box.y + box.h / 2) / static_cast<float>(h);
        e.type = SDL_FINGERDOWN;
        app_->event(e);
        e.type = SDL_FINGERUP;
        app_->event(e);
        frames(1);
    }
    // Taps the control NAME once it is on the screen and holds still (panels slide in); false
    // when it never did within five seconds.
    bool tap(const std::string& name) {
        std::optional<PixelRect> last;
        for (int i = 0; i < 300; ++i) {
            std::optional<PixelRect> now = boxOf(name);
            if (now && last && now->x == last->x && now->y == last->y) {
                touch(*now);
                return true;
            }
            last = now;
            frames(1);
        }
        return false;
    }
    // Closes whatever the menu shows on arrival (the day's reward, a prompt) as a person closes
    // it, until it has stayed clear for a second.
    void clearMenu() {
        for (int clear = 0, i = 0; clear < 60 && i < 1200; ++i) {
            bool closed = false;
            for (const char* way : {"continueLater", "rateLater", "claim", "levelPopup",
                                    "storePopup"}) {
                if (boxOf(way) && tap(way)) {
                    closed = true;
                    break;
                }
            }
            clear = closed ? 0 : clear + 1;
            frames(1);
        }
    }

  private:
    std::unique_ptr<GameApp> app_;
    bool started_ = false;
};

bool isHandSlot(const std::string& name) {
    return name.size() == 5 && name.starts_with("card") && name[4] >= '1' && name[4] <= '5';
}

TEST(ExpertMatch, AWholeMatchAgainstTheExpertIsPlayedByTapsToItsEndPanel) {
    TouchedWindow window;
    ASSERT_TRUE(window.started()) << window.app().failure();
    // A player who has done the tutorial: the welcome no longer covers the menu.
    window.store().setString(keys::kDemo, "Yes");
    window.host().open("MainMenu");
    window.frames(2);
    window.clearMenu();

    // The fastest of the game's speeds, chosen in the menu's settings.
    ASSERT_TRUE(window.tap("setting"));
    ASSERT_TRUE(window.tap("speedInstant"));
    ASSERT_TRUE(window.tap("setting"));
    EXPECT_EQ(window.store().getString(keys::kGameSpeed), "instant");
    EXPECT_EQ(window.store().getString(keys::kOpponent, "absent"), "absent");
    ASSERT_TRUE(window.tap("singlePlayer"));
    ASSERT_TRUE(window.tap("player1"));
    ASSERT_TRUE(window.tap("expert"));
    window.frames(2);
    ASSERT_EQ(window.host().currentScreen(), "MainGame");
    EXPECT_EQ(window.store().getString(keys::kOpponent), "expert");
    EXPECT_EQ(window.store().getString(keys::kSingleDifficulty), "hard");
    EXPECT_EQ(window.store().getString(keys::kSingleOpponent), "2");
    const PlayerScript* match = window.host().findComponent<PlayerScript>();
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(match->state.expertOpponent);

    // Card after card of the hand, Jacks too: when the card marks cells, the first of them is
    // tapped; a tap outside the human's turn does nothing and leaves the marks, and is made
    // again at the next try. A dead card is exchanged by its tap.
    int moves = 0, jacks = 0, exchanges = 0, tries = 0;
    std::optional<FocusStop> end;
    for (; tries < 3000 && !end; ++tries) {
        std::vector<FocusStop> stops = window.reachable();
        for (const FocusStop& stop : stops) {
            const std::string& name = window.scene().get(stop.id)->name;
            if (name == "wonReplay" || name == "replayButtonGO") end = stop;
        }
        if (end) break;
        std::vector<FocusStop> hand;
        for (const FocusStop& stop : stops)
            if (isHandSlot(window.scene().get(stop.id)->name)) hand.push_back(stop);
        if (hand.empty()) {
            window.frames(1);
            continue;
        }
        const FocusStop card = hand[static_cast<std::size_t>(tries) % hand.size()];
        const std::string picture = window.scene().get(card.id)->image;
        window.touch(card.rect);
        std::optional<FocusStop> cell;
        for (const FocusStop& stop : window.reachable())
            if (stop.lit) {
                cell = stop;
                break;
            }
        if (!cell) {
            const std::string now = window.scene().get(card.id)->image;
            if (now != picture) ++exchanges;
            continue;
        }
        window.touch(cell->rect);
        bool taken = true;
        for (const FocusStop& stop : window.reachable()) taken = taken && !stop.lit;
        if (taken) {
            ++moves;
            if (picture.starts_with("Cards/j")) ++jacks;
        }
        window.frames(1);
    }
    ASSERT_TRUE(end) << "no end panel after " << tries << " tries and " << moves << " moves";
    // A win takes a line of five chips and the turns alternate, the human's first: whoever won,
    // the human's taps made at least four moves.
    EXPECT_GE(moves, 4);
    RecordProperty("moves", moves);
    RecordProperty("jacks", jacks);
    RecordProperty("exchanges", exchanges);
    const std::string winner(winnerName(match->state.winner));
    const int won = window.store().getInt(keys::kPlayerWonOf, 0);
    const int lost = window.store().getInt(keys::kPlayerLostOf, 0);
    const int drawn = window.store().getInt(keys::kPlayerDrawOf, 0);
    EXPECT_EQ(won + lost + drawn, 1) << "winner " << winner;
    EXPECT_EQ(won, winner == "player1" ? 1 : 0) << "winner " << winner;

    // The end panel's MENU control leads back to the menu.
    const bool winnerPanel = window.scene().get(end->id)->name == "wonReplay";
    ASSERT_TRUE(window.tap(winnerPanel ? "wonCancel" : "closeButtonGO"));
    window.frames(30);
    EXPECT_EQ(window.host().currentScreen(), "MainMenu");
}

}  // namespace
}  // namespace jl::sdl::test

// Every screen read on a phone: each screen of the game and each of its panels, opened through
// the screen host and drawn at 1080x1920, and on a phone taller than 9:16 (1080x2340, for which
// the match screens lay themselves out), through the canvas scaling and the shrinking of a text
// to its box. No text is under 28 pixels (about 12 points on a phone), a control's label keeps a
// margin inside its button, a panel holds what it carries, and what points at or talks about a
// part of the board leaves that part in sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "app/ScreenHost.h"
#include "rules/Geometry.h"
#include "modes/DemoPlayerScript.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Screens.h"
#include "sdl/PngWriter.h"
#include "state/StoredKeys.h"

namespace jl::sdl::test {
namespace {

constexpr int kPhoneWidth = 1080, kPhoneHeight = 1920;
// A phone of today, 19.5:9.
constexpr int kTallPhoneHeight = 2340;
constexpr int kPhoneHeights[] = {kPhoneHeight, kTallPhoneHeight};
// The height of a capital letter as drawn, in pixels at 1080x1920.
constexpr int kSmallestText = 28;
// A label keeps this share of its button's height clear on its left and right, and stays
// within the button's height.
constexpr float kLabelMargin = 0.15f;

// The height of the ink of a capital "H" drawn at the pixel size: what the eye reads as the
// text's size.
int glyphHeight(FontSet& fonts, float pixelSize) {
    static std::map<int, int> known;
    const int size = static_cast<int>(std::lround(pixelSize));
    if (auto it = known.find(size); it != known.end()) return it->second;
    TextMask mask = fonts.renderMask("H", size, true);
    int rows = 0;
    for (int y = 0; y < mask.height; ++y) {
        bool inked = false;
        for (int x = 0; x < mask.width && !inked; ++x)
            inked = mask.coverage[static_cast<std::size_t>(y * mask.width + x)] > 127;
        rows += inked ? 1 : 0;
    }
    return known[size] = rows;
}

bool inside(const PixelRect& inner, const PixelRect& outer, float margin = 0) {
    constexpr float kRounding = 1;  // whole pixels of a texture placed on a rounded position
    return inner.x >= outer.x + margin - kRounding && inner.y >= outer.y - kRounding &&
           inner.x + inner.w <= outer.x + outer.w - margin + kRounding &&
           inner.y + inner.h <= outer.y + outer.h + kRounding;
}

bool overlaps(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string cellName(int index) {
    return std::to_string(idNoOf(index));
}

// The game opened through the screen host on the headless platform, drawn into a phone-sized
// window with every frame drawn whole, so that the renderer lists where everything landed.
class Phone {
  public:
    explicit Phone(int width = kPhoneWidth, int height = kPhoneHeight) : window(width, height) {
        sizeDevice(platform.device, width, height);
        SettingsStore& store = *platform.store;
        store.setString(keys::kSingleOpponent, "3");  // both opponents' panels in the match
        store.setInt(keys::kPlayerCoins, 5000);
        store.setString(keys::kDemo, "Yes");  // the menu without its first-start panel
        registerScreens(host);
    }
    bool ready() const { return window.ready(); }

    // Opens the screen and lets it settle: the deal is over, the start panels are up.
    void open(const std::string& screen) {
        host.open(screen);
        for (int i = 0; i < 240; ++i) host.frame(1.0f / 60);
    }
    Scene& scene() { return *host.scene(); }
    ObjectHandle object(const std::string& name) { return scene().find(name); }

    // Draws the scene with every animation at rest (a bouncing hand at its lowest, a panel that
    // slides in where it stops) and lists what the draw drew.
    const std::vector<DrawnItem>& look() {
        scene().forEachInOrder([&](ObjectId id, const SceneObject& o) {
            if (!o.playingAnimation.empty()) scene().handle(id).stopAnimation();
        });
        window.renderer().setPartialRedraw(false);
        window.draw(scene());
        return window.renderer().drawn();
    }
    const DrawnItem* drawnItem(const std::string& name) {
        ObjectHandle handle = object(name);
        for (const DrawnItem& item : window.renderer().drawn()) {
            if (handle && item.id == handle.id()) return &item;
        }
        return nullptr;
    }
    // Where the object was drawn; it must have been.
    PixelRect boxOf(const std::string& name) {
        const DrawnItem* item = drawnItem(name);
        EXPECT_NE(item, nullptr) << name << " was not drawn";
        return item ? item->box : PixelRect{};
    }
    std::string nameOf(ObjectId id) {
        const SceneObject* o = scene().get(id);
        return o ? o->name : "?";
    }

    // The panels of the screen: the top-most hidden objects that hold a text or a control.
    std::vector<ObjectId> panels() {
        std::vector<ObjectId> found;
        scene().forEachInOrder([&](ObjectId id, const SceneObject& o) {
            if (o.active || (!o.parent.isNone() && !scene().isActiveInHierarchy(o.parent))) return;
            if (holdsWords(id)) found.push_back(id);
        });
        return found;
    }
    // Shows the object with everything hidden under it.
    void reveal(ObjectId id) {
        SceneObject* o = scene().get(id);
        if (!o) return;
        if (!o->active) {
            scene().handle(id).show();
            revealed_.push_back(id);
            // A text the game fills in as it goes shows a name as long as a player's may be.
            if (o->text && o->text->empty()) {
                scene().handle(id).setText("Guest12345");
                filled_.push_back(id);
            }
        }
        for (ObjectId child : std::vector<ObjectId>(o->children)) reveal(child);
    }
    void reveal(const std::string& name) { reveal(object(name).id()); }
    // Hides again what reveal showed.
    void conceal() {
        for (ObjectId id : revealed_) scene().handle(id).hide();
        for (ObjectId id : filled_) scene().handle(id).setText("");
        revealed_.clear();
        filled_.clear();
    }

    void save(const std::string& name) {
        const char* folder = std::getenv("JACKLINE_READABLE_SHOTS");
        if (!folder) return;
        std::filesystem::create_directories(folder);
        auto [w, h] = window.display().drawableSize();
        writePng(std::string(folder) + "/" + name + "_" + std::to_string(w) + "x" +
                     std::to_string(h) + ".png",
                 window.pixels(), w, h);
    }

    HeadlessPlatform platform;
    ScreenHost host{platform.services};
    TestWindow window;

  private:
    bool holdsWords(ObjectId id) {
        const SceneObject* o = scene().get(id);
        if (!o) return false;
        if ((o->text && !o->text->empty()) || o->isControl || o->textInput) return true;
        for (ObjectId child : o->children) {
            if (holdsWords(child)) return true;
        }
        return false;
    }
    std::vector<ObjectId> revealed_, filled_;
};

// What the walk through every screen found, one line per fault.
struct Findings {
    std::vector<std::string> small, tightLabels, spilling;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += "\n  " + line;
    return all;
}

// Each text under the smallest size, each control label too close to its button's edges, each
// piece of a panel over a dark sheet that reaches past the panel's edge.
void inspect(Phone& phone, const std::string& screen, Findings& findings) {
    const std::vector<DrawnItem>& drawn = phone.look();
    phone.save(screen);
    // The findings on a phone taller than 9:16 say so.
    const std::string view =
        screen + (phone.window.display().drawableSize().second == kPhoneHeight ? "" : " (tall)");
    Scene& scene = phone.scene();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const DrawnItem& item = drawn[i];
        const SceneObject& o = *scene.get(item.id);
        const std::string name = view + " " + o.name + " \"" + o.text.value_or("") + "\"";
        if (item.textSize > 0 && glyphHeight(phone.window.fonts(), item.textSize) < kSmallestText) {
            findings.small.push_back(
                name + ": " + std::to_string(glyphHeight(phone.window.fonts(), item.textSize)) +
                " px high at " + std::to_string(item.textSize));
        }
        if (item.textSize > 0 && o.isControl && o.width > 0 && o.height > 0 &&
            !inside(item.text, item.box, item.box.h * kLabelMargin)) {
            findings.tightLabels.push_back(name + ": label " + std::to_string(item.text.w) + "x" +
                                           std::to_string(item.text.h) + " in " +
                                           std::to_string(item.box.w) + "x" +
                                           std::to_string(item.box.h));
        }
        // A panel over a dark sheet holds everything its group draws after it.
        if (o.image != "Extra/panel" || o.space != Space::Canvas) continue;
        const SceneObject* group = scene.get(o.parent);
        bool sheet = group && group->image == "Extra/overlay";
        for (std::size_t j = 0; j < i && group; ++j) {
            sheet = sheet || (scene.get(drawn[j].id)->parent == o.parent &&
                              scene.get(drawn[j].id)->image == "Extra/overlay");
        }
        if (!sheet) continue;
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const DrawnItem& piece = drawn[j];
            const SceneObject& p = *scene.get(piece.id);
            bool mine = false;
            for (ObjectId up = p.parent; !up.isNone() && !mine; up = scene.get(up)->parent)
                mine = up == o.parent;
            if (!mine || p.image == "Extra/overlay") continue;
            const bool sized = piece.box.w > 0 && piece.box.h > 0;
            if ((sized && !inside(piece.box, item.box)) ||
                (piece.textSize > 0 && !inside(piece.text, item.box))) {
                findings.spilling.push_back(view + " " + p.name + " past the edge of " + o.name);
            }
        }
    }
}

class EveryScreen : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (int height : kPhoneHeights) {
            Phone phone(kPhoneWidth, height);
            if (!phone.ready()) return;
            if (!findings_) findings_ = new Findings;
            for (const std::string& screen : phone.host.screenIds()) {
                phone.open(screen);
                inspect(phone, screen, *findings_);
                for (ObjectId panel : phone.panels()) {
                    const std::string view = screen + "_" + phone.nameOf(panel);
                    phone.reveal(panel);
                    inspect(phone, view, *findings_);
                    phone.conceal();
                }
            }
        }
    }
    static void TearDownTestSuite() {
        delete findings_;
        findings_ = nullptr;
    }
    void SetUp() override { ASSERT_NE(findings_, nullptr) << "no window for the phone"; }
    static Findings* findings_;
};
Findings* EveryScreen::findings_ = nullptr;

TEST_F(EveryScreen, NoTextIsSmallerThanAPhoneReads) {
    EXPECT_TRUE(findings_->small.empty()) << joined(findings_->small);
}

TEST_F(EveryScreen, EveryLabelKeepsAMarginInsideItsButton) {
    EXPECT_TRUE(findings_->tightLabels.empty()) << joined(findings_->tightLabels);
}

TEST_F(EveryScreen, APanelOverTheDarkSheetHoldsEverythingItCarries) {
    EXPECT_TRUE(findings_->spilling.empty()) << joined(findings_->spilling);
}

// A picture drawn after another and over it covers it.
bool covers(Phone& phone, const std::string& above, const std::string& below) {
    const DrawnItem* top = phone.drawnItem(above);
    const DrawnItem* under = phone.drawnItem(below);
    return top && under && top > under && overlaps(top->box, under->box);
}

// The cells the tutorial asks the human to play from the turn on (1 the first), and the four
// corners.
std::vector<std::string> pointedCellsAndCorners(int fromTurn = 1) {
    std::vector<std::string> cells(demo::kScriptedCells.begin() + (fromTurn - 1),
                                   demo::kScriptedCells.end());
    for (int corner : {0, 9, 90, 99}) cells.push_back(cellName(corner));
    return cells;
}

TEST(Tutorial, EachTurnsHintReadsAndEachPointingHandLeavesItsTargetInSight) {
    for (int height : kPhoneHeights) {
        SCOPED_TRACE(std::to_string(kPhoneWidth) + "x" + std::to_string(height));
        Phone phone(kPhoneWidth, height);
        ASSERT_TRUE(phone.ready()) << phone.window.error();
        phone.open("DemoMainGame");
        auto& script = *phone.host.findComponent<DemoPlayerScript>();
        phone.object("tutorialScreen").hide();
        for (int turn = 1; turn <= demo::kPointedTurns; ++turn) {
            SCOPED_TRACE("turn " + std::to_string(turn));
            script.demoShowCount = turn;
            script.demoHandPosition(false);
            script.demoHandPosition(true);
            phone.look();
            const DrawnItem* hint = phone.drawnItem("demoStepText");
            ASSERT_NE(hint, nullptr);
            EXPECT_GE(glyphHeight(phone.window.fonts(), hint->textSize), kSmallestText)
                << phone.object("demoStepText").text();
            EXPECT_TRUE(inside(hint->text, phone.boxOf("demoStepPanel")));
            // A hand card's pointer touches the card from above; a cell's pointer rings the cell.
            for (int slot = 1; slot <= 5; ++slot) {
                const std::string pointer = "demoHand" + std::to_string(slot);
                if (!phone.object(pointer).isActiveInHierarchy()) continue;
                EXPECT_FALSE(
                    overlaps(phone.boxOf(pointer), phone.boxOf("card" + std::to_string(slot))))
                    << pointer;
            }
            for (const std::string pointer : {"demoHand6", "demoHand7", "bonusCardImage"}) {
                ObjectHandle holder = phone.object(pointer);
                if (!holder.isActiveInHierarchy()) continue;
                std::string target;
                for (int i = 0; i < kBoardCells; ++i) {
                    Vec3 at = phone.object(cellName(i)).position();
                    if (std::abs(at.x - holder.position().x) < 1e-3f &&
                        std::abs(at.y - holder.position().y) < 1e-3f)
                        target = cellName(i);
                }
                ASSERT_FALSE(target.empty()) << pointer;
                EXPECT_FALSE(overlaps(phone.boxOf(pointer + "Hand"), phone.boxOf(target)))
                    << pointer;
                if (pointer == "bonusCardImage") {
                    EXPECT_FALSE(overlaps(phone.boxOf("bonusCardLabel"), phone.boxOf(target)));
                }
            }
        }
    }
}

// The tip box lies under the SEQUENCE banner, and it leaves in sight the line under the pile
// that names who played the card there.
TEST(Tutorial, TheTipBoxLiesUnderTheSequenceBannerAndBesideThePile) {
    for (int height : kPhoneHeights) {
        SCOPED_TRACE(std::to_string(kPhoneWidth) + "x" + std::to_string(height));
        Phone phone(kPhoneWidth, height);
        ASSERT_TRUE(phone.ready()) << phone.window.error();
        phone.open("DemoMainGame");
        phone.object("tutorialScreen").hide();
        phone.reveal("demoHandMain");
        phone.reveal("seqCanvas");
        phone.reveal("centerCards");
        phone.look();
        EXPECT_FALSE(covers(phone, "demoStepPanel", "seqBanner"));
        EXPECT_FALSE(covers(phone, "demoStepText", "seqBanner"));
        EXPECT_FALSE(overlaps(phone.boxOf("demoStepPanel"), phone.boxOf("pileOwnerText")));
        EXPECT_FALSE(overlaps(phone.boxOf("demoStepPanel"), phone.boxOf("centerCards")));
    }
}

// The turn's cue and the corner card's hint float over the board: they leave the corners and
// every cell the tutorial points at in sight, and each other.
TEST(MatchBanners, TheTurnCueAndTheCornerHintLeaveCornersAndPointedCellsInSight) {
    for (int height : kPhoneHeights) {
        SCOPED_TRACE(std::to_string(kPhoneWidth) + "x" + std::to_string(height));
        for (const std::string screen : {"MainGame", "DemoMainGame", "LevelGame"}) {
            SCOPED_TRACE(screen);
            Phone phone(kPhoneWidth, height);
            ASSERT_TRUE(phone.ready()) << phone.window.error();
            phone.open(screen);
            phone.reveal("yourTurnCue");
            phone.reveal("cornerHint");
            phone.look();
            for (const std::string& cell : pointedCellsAndCorners())
                EXPECT_FALSE(overlaps(phone.boxOf("yourTurnCue"), phone.boxOf(cell))) << cell;
            // The corner card first comes to the tutorial's hand on its seventh turn.
            for (const std::string& cell : pointedCellsAndCorners(7))
                EXPECT_FALSE(overlaps(phone.boxOf("cornerHint"), phone.boxOf(cell))) << cell;
            EXPECT_FALSE(overlaps(phone.boxOf("yourTurnCue"), phone.boxOf("cornerHint")));
        }
    }
}

// The rate prompt's five stars stand apart: across the picture, the columns that hold any of
// their gold or rim fall into five runs with clear panel between each two, so that no star's
// points reach into its neighbour's.
TEST(RatePrompt, ItsFiveStarsStandApart) {
    Phone phone;
    ASSERT_TRUE(phone.ready()) << phone.window.error();
    phone.open("MainMenu");
    phone.reveal("rateUsPopup");
    phone.look();
    const PixelRect box = phone.boxOf("rateStars");
    const int x0 = static_cast<int>(box.x), y0 = static_cast<int>(box.y);
    const int w = static_cast<int>(box.w), h = static_cast<int>(box.h);
    ASSERT_GT(w, 0);
    // Gold, its brown rim, or the blend of either with the panel at a soft edge.
    auto ink = [&](int x, int y) {
        Pixel p = phone.window.at(static_cast<float>(x0 + x), static_cast<float>(y0 + y));
        return p.r > 100 && p.r > p.b + 60;
    };
    std::vector<std::pair<int, int>> runs;  // the first and last column of each run
    for (int x = 0; x < w; ++x) {
        bool inked = false;
        for (int y = 0; y < h && !inked; ++y) inked = ink(x, y);
        if (!inked) continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    std::string seen;
    for (auto [first, last] : runs)
        seen += std::to_string(first) + "-" + std::to_string(last) + " ";
    ASSERT_EQ(runs.size(), 5u) << "columns of star: " << seen;
    // More panel between two stars than a soft edge could blur away: 1% of the picture.
    const int gap = std::max(2, w / 100);
    for (std::size_t i = 1; i < runs.size(); ++i)
        EXPECT_GE(runs[i].first - runs[i - 1].second - 1, gap) << "columns of star: " << seen;
}

// NO, which keeps the match going, does not wear the green of YES, which leaves it.
TEST(QuitDialog, NoIsNotTheGreenOfYes) {
    Phone phone;
    ASSERT_TRUE(phone.ready()) << phone.window.error();
    phone.open("MainGame");
    phone.reveal("quitGame");
    phone.look();
    auto body = [&](const std::string& name) {
        const PixelRect box = phone.boxOf(name);  // beside the label, inside the rim
        return phone.window.at(box.x + box.w * 0.12f, box.y + box.h * 0.6f);
    };
    const Pixel yes = body("quitYes"), no = body("quitNo");
    EXPECT_GT(yes.g, yes.r + 40) << yes;
    EXPECT_FALSE(near(yes, no, 60)) << yes << " " << no;
}

}  // namespace
}  // namespace jl::sdl::test

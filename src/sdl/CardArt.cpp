// Card faces: the 48 suit-and-rank cards, the corner card and the two kinds of Jack.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "sdl/Art.h"
#include "sdl/Fonts.h"

namespace jl::sdl {

namespace {

// Paints a card face chosen by name. paintCard sends "j" to the corner card and "j1" and "j2" to
// the Jacks; in other names the first character is the suit and the rest is the rank. Numbered
// cards are put together from two cached layers with the rank painted between them, while the
// corner and the Jacks are painted afresh on a blank at every call. The cache is the only changing
// state and is guarded by a mutex. paintCard does not check the name, so isCardName has to accept
// it first.
constexpr std::array<std::string_view, 12> kRanks{"2", "3", "4",  "5", "6", "7",
                                                  "8", "9", "10", "q", "k", "a"};
constexpr std::string_view kSuits = "dhfb";

const Rgba kRed = rgb(0xc8161d);
const Rgba kBlack = rgb(0x161616);
const Rgba kPaper = rgb(0xfcfbf5);

std::string rankLabel(std::string_view rank) {
    if (rank == "q") return "Q";
    if (rank == "k") return "K";
    if (rank == "a") return "A";
    return std::string(rank);
}

// Letters other than d, h and f fall to the spade, which is how 'b' gets its picture; an unknown
// letter raises no error here.
Shape suitShape(char suit, float cx, float cy, float size) {
    switch (suit) {
        case 'd':
            return diamondSuit(cx, cy, size);
        case 'h':
            return heartSuit(cx, cy, size);
        case 'f':
            return clubSuit(cx, cy, size);
        default:
            return spadeSuit(cx, cy, size);
    }
}

struct Frame {
    float w, h, m;  // width, height, the smaller of the two
};

// Fills the card with the edge colour, then a smaller copy with the paper, so the border is what
// stays uncovered. It is 2.5 pixels wide at m = 100 and never under 1. Pixels outside the rounded
// corners are not touched.
Frame paintBlank(Image& image, Rgba paper, Rgba edge) {
    float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
    float m = std::min(w, h);
    float border = std::max(1.0f, m * 0.025f);
    Shape card = roundedRect(w / 2, h / 2, w / 2 - 0.5f, h / 2 - 0.5f, m * 0.1f);
    image.fill(card, edge);
    image.fill(grow(std::move(card), -border), paper);
    return {w, h, m};
}

// The 48 faces of one size share their blank and, suit by suit, their suit picture: those are
// painted once per size and copied, which makes a board of cards several times cheaper. Cards
// may be painted on several threads: a layer is shared, and lives while a painter holds it.
class NumberedLayers {
  public:
    // A space is no suit letter, so the blank can share the map with the suit layers without a
    // clash of keys.
    std::shared_ptr<const Image> blank(int w, int h) { return layer(w, h, ' '); }
    std::shared_ptr<const Image> suit(int w, int h, char suit) { return layer(w, h, suit); }

  private:
    std::shared_ptr<const Image> layer(int w, int h, char suit) {
        // The lock is held while a missing layer is painted, so two threads asking for the same
        // one do not both paint it; the second waits and finds it in the map.
        std::lock_guard lock(mutex_);
        auto key = std::make_tuple(w, h, suit);
        auto it = layers_.find(key);
        if (it != layers_.end()) return it->second;
        // One size needs up to five layers, a blank and four suits, so eight full sizes fit.
        // Clearing drops only the map's own references; painters keep theirs.
        if (layers_.size() >= kMaxLayers) layers_.clear();  // sizes change with the window
        auto image = std::make_shared<Image>(w, h);
        if (suit == ' ') {
            paintBlank(*image, kPaper, rgb(0x9a9a9a));
        } else {
            float fw = static_cast<float>(w), fh = static_cast<float>(h);
            Rgba ink = suit == 'd' || suit == 'h' ? kRed : kBlack;
            // The suit is bound by height on common cards and by width on narrow ones: 100 by 150
            // gives min(66, 78) = 66, 60 by 150 gives min(66, 46.8) = 46.8.
            float size = std::min(fh * 0.44f, fw * 0.78f);
            image->fill(suitShape(suit, fw / 2, fh * 0.73f, size), ink);
        }
        // Once it is in the map, other threads may read the layer without the lock, so it must not
        // be painted on again.
        layers_.emplace(key, image);
        return image;
    }
    static constexpr std::size_t kMaxLayers = 40;
    std::mutex mutex_;
    std::map<std::tuple<int, int, char>, std::shared_ptr<const Image>> layers_;
};

void paintNumbered(char suit, std::string_view rank, Image& image, FontSet& fonts) {
    static NumberedLayers layers;
    int w = image.width(), h = image.height();
    // Asking for the suit layer may empty the cache, but the pointer in blank keeps the first
    // layer alive.
    std::shared_ptr<const Image> blank = layers.blank(w, h), suitLayer = layers.suit(w, h, suit);
    // Replaces all the image held, so it has to come before the rank and the suit.
    image = *blank;
    Rgba ink = suit == 'd' || suit == 'h' ? kRed : kBlack;
    // A big rank over a big suit: both must read on a board cell of a phone.
    fonts.paint(image, rankLabel(rank), w / 2.0f, h * 0.29f, h * 0.46f, ink, true, w * 0.9f);
    image.draw(*suitLayer, 0, 0);
}

void paintCorner(Image& image, FontSet& fonts) {
    Frame f = paintBlank(image, rgb(0x163a57), rgb(0xd4a82a));
    Rgba gold = rgb(0xf2c440);
    // The word needs a card clearly taller than wide and at least 60 pixels high, where its size
    // is 7.5. A 50 by 70 card gets it; a 60 by 60 one gets a larger, centred star instead.
    bool tall = f.h > f.w * 1.2f && f.h >= 60;
    float cy = tall ? f.h * 0.42f : f.h / 2;
    float r = f.m * (tall ? 0.36f : 0.4f);
    image.fill(circle(f.w / 2, cy, r * 1.05f), rgb(0x0e2a40));
    image.fill(star(f.w / 2, cy, r, r * 0.42f, 5), gold);
    if (tall)
        fonts.paint(image, "CORNER", f.w / 2, f.h * 0.845f, f.h * 0.125f, gold, true, f.w * 0.9f);
}

// A crowned face; the one-eyed Jack wears a patch over one eye.
void paintJack(bool oneEyed, Image& image, FontSet& fonts) {
    Rgba tone = oneEyed ? rgb(0xb3261e) : rgb(0x1e7a34);
    Frame f = paintBlank(image, oneEyed ? rgb(0xfbe3e0) : rgb(0xe0f4e2), tone);
    float cx = f.w / 2, cy = f.h * 0.42f, r = std::min(f.w * 0.3f, f.h * 0.2f);
    Rgba skin = rgb(0xf3c9a0), dark = rgb(0x1c1c1c);
    // crown
    image.fill(
        polygon({cx - r * 0.9f, cy - r * 0.55f, cx - r * 0.95f, cy - r * 1.45f, cx - r * 0.45f,
                 cy - r * 1.0f, cx, cy - r * 1.6f, cx + r * 0.45f, cy - r * 1.0f, cx + r * 0.95f,
                 cy - r * 1.45f, cx + r * 0.9f, cy - r * 0.55f}),
        rgb(0xe8b21f));
    // Painted after the crown, so that the head covers most of the crown's base at cy - 0.55 r.
    image.fill(circle(cx, cy, r), skin);
    image.stroke(circle(cx, cy, r), std::max(1.0f, r * 0.06f), shade(skin, 0.6f));
    float eyeY = cy - r * 0.15f, eyeDx = r * 0.4f, eyeR = r * 0.16f;
    image.fill(circle(cx + eyeDx, eyeY, eyeR), dark);
    if (oneEyed) {
        image.fill(
            segment(cx - r * 0.95f, cy - r * 0.62f, cx + r * 0.95f, cy + r * 0.05f, r * 0.08f),
            dark);
        // The patch stands in for the left eye, which is not drawn in this case; it reaches about
        // 0.3 r to each side and 0.25 r up and down.
        image.fill(ellipse(cx - eyeDx, eyeY, eyeR * 1.9f, eyeR * 1.55f), dark);
    } else {
        image.fill(circle(cx - eyeDx, eyeY, eyeR), dark);
    }
    Shape smile = intersect(outline(circle(cx, cy + r * 0.05f, r * 0.5f), r * 0.1f),
                            halfPlaneBelow(cy + r * 0.25f));
    image.fill(smile, dark);
    fonts.paint(image, "J", f.m * 0.15f, f.m * 0.14f, f.m * 0.2f, tone, true);
    fonts.paint(image, oneEyed ? "1-EYE" : "2-EYE", cx, f.h * 0.735f, f.h * 0.125f, tone, true,
                f.w * 0.9f);
    fonts.paint(image, oneEyed ? "REMOVE" : "WILD", cx, f.h * 0.87f, f.h * 0.125f, tone, true,
                f.w * 0.9f);
}

}  // namespace

bool isCardName(std::string_view name) {
    if (name == "j" || name == "j1" || name == "j2") return true;
    // The length is tested first, so name[0] exists and a rank follows it. "d10" splits into 'd'
    // and "10"; "d1" is refused because "1" is not a rank.
    if (name.size() < 2 || kSuits.find(name[0]) == std::string_view::npos) return false;
    return std::find(kRanks.begin(), kRanks.end(), name.substr(1)) != kRanks.end();
}

void paintCard(std::string_view name, Image& image, FontSet& fonts) {
    if (name == "j") return paintCorner(image, fonts);
    if (name == "j1" || name == "j2") return paintJack(name == "j1", image, fonts);
    paintNumbered(name[0], name.substr(1), image, fonts);
}

}  // namespace jl::sdl

// The CPU canvas: distance-field shapes and their anti-aliased painting.
#include "sdl/Raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jl::sdl {

namespace {

// Paints small pictures on the CPU. A Shape pairs a distance function with a bounding box; the
// combinators wrap the functions of their inputs in new ones and derive a new box, so nothing is
// evaluated until Image::fill walks that box. Fill turns distances into edge coverage and blends
// straight-alpha floats into the image's buffer, which the pack methods finally round to ARGB
// words. An image with kept columns stores just its two sides and one middle column, so painting
// maps picture columns to storage columns and packing spreads them again. Image buffers are
// recycled through one spare per thread.
float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// std::hypot guards against overflow, which pixel distances never reach, at several times the cost.
float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

Box boxUnion(Box a, Box b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The shapes below add at least one pixel here because the soft edge paints up to half a pixel
// beyond the zero distance.
Box boxGrow(Box a, float by) {
    return {a.x0 - by, a.y0 - by, a.x1 + by, a.y1 + by};
}

}  // namespace

// Bits above the low 24 are masked off, so an alpha byte in hex has no effect: 0xFF8000 gives 1,
// 128/255 and 0.
Rgba rgb(int hex, float alpha) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f,
            alpha};
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range run past the two colours.
Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Darkening scales towards black, while lightening moves each channel part of the way to 1: with
// factor 1.25 a channel of 0.4 becomes 0.4 + 0.6 * 0.25 = 0.55. From factor 2 up the result is
// white. Alpha is kept.
Rgba shade(Rgba c, float factor) {
    if (factor <= 1) return {c.r * factor, c.g * factor, c.b * factor, c.a};
    float t = clamp01(factor - 1);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

// The weights add up to 1, so a grey keeps its own value; alpha plays no part.
float luminance(Rgba c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// ---- shapes ----

Shape circle(float cx, float cy, float radius) {
    return {[=](float x, float y) { return length(x - cx, y - cy) - radius; },
            boxGrow({cx - radius, cy - radius, cx + radius, cy + radius}, 1)};
}

// Measures in a space where the ellipse is a unit circle, then scales back by the smaller radius.
// The result is exact on the edge and an estimate elsewhere, but it never changes by more than one
// per pixel, which fillShape's block skipping needs. Both radii are divisors and must be above
// zero.
Shape ellipse(float cx, float cy, float rx, float ry) {
    float k = std::min(rx, ry);
    return {[=](float x, float y) { return (length((x - cx) / rx, (y - cy) / ry) - 1) * k; },
            boxGrow({cx - rx, cy - ry, cx + rx, cy + ry}, 1)};
}

Shape roundedRect(float cx, float cy, float halfWidth, float halfHeight, float radius) {
    // A radius larger than the shorter half side would turn the inner rectangle inside out;
    // clamped, it gives a pill or a circle.
    radius = std::min({radius, halfWidth, halfHeight});
    return {[=](float x, float y) {
                float qx = std::abs(x - cx) - (halfWidth - radius);
                float qy = std::abs(y - cy) - (halfHeight - radius);
                float outside = length(std::max(qx, 0.0f), std::max(qy, 0.0f));
                // The first term counts outside the inner rectangle, the second inside it. For
                // half sides 30 and 10 with radius 4, the centre has qx = -26 and qy = -6, giving
                // 0 - 6 - 4 = -10, the distance to the nearest side.
                return outside + std::min(std::max(qx, qy), 0.0f) - radius;
            },
            boxGrow({cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight}, 1)};
}

Shape segment(float x0, float y0, float x1, float y1, float thickness) {
    float r = thickness / 2;
    return {
        [=](float x, float y) {
            float ex = x1 - x0, ey = y1 - y0, wx = x - x0, wy = y - y0;
            float len2 = ex * ex + ey * ey;
            // Clamping the projection to the segment's ends is what makes the caps round. Equal
            // end points would divide by zero, so t stays 0 and the segment becomes a dot.
            float t = len2 > 0 ? clamp01((wx * ex + wy * ey) / len2) : 0;
            return length(wx - ex * t, wy - ey * t) - r;
        },
        boxGrow({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)}, r + 1)};
}

Shape polygon(std::vector<float> xy) {
    // Starts inside out so that the first corner replaces it entirely. With no corners it stays
    // that way and fillShape finds nothing to paint.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        box = boxUnion(box, {xy[i], xy[i + 1], xy[i], xy[i + 1]});
    }
    // Counted before the capture below moves xy away, after which its size would no longer be the
    // corner count.
    std::size_t n = xy.size() / 2;
    return {[xy = std::move(xy), n](float x, float y) {
                float best = 1e18f, sign = 1;
                // j trails i by one and starts at the last corner, so the outline closes without
                // repeating the first point.
                for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                    float vix = xy[2 * i], viy = xy[2 * i + 1], vjx = xy[2 * j],
                          vjy = xy[2 * j + 1];
                    float ex = vjx - vix, ey = vjy - viy, wx = x - vix, wy = y - viy;
                    float len2 = ex * ex + ey * ey;
                    float t = len2 > 0 ? clamp01((wx * ex + wy * ey) / len2) : 0;
                    float bx = wx - ex * t, by = wy - ey * t;
                    best = std::min(best, bx * bx + by * by);
                    // Casts a horizontal ray and flips the sign at each edge it crosses, so an odd
                    // count means inside. Taking >= at one end and < at the other counts a corner
                    // shared by two edges once. In a square from (0, 0) to (10, 10), the point (5,
                    // 5) flips on one upright side alone and ends at -5.
                    bool c1 = y >= viy, c2 = y<vjy, c3 = ex * wy> ey * wx;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
                }
                return sign * std::sqrt(best);
            },
            boxGrow(box, 1)};
}

Shape star(float cx, float cy, float outer, float inner, int points, float rotation) {
    std::vector<float> xy;
    for (int i = 0; i < points * 2; ++i) {
        // Minus a quarter turn puts the first outer corner at the top, since y runs downwards.
        // Corners alternate between the radii: 5 points give 10 corners, 36 degrees apart.
        float angle =
            rotation - std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / points;
        float r = i % 2 == 0 ? outer : inner;
        xy.push_back(cx + r * std::cos(angle));
        xy.push_back(cy + r * std::sin(angle));
    }
    return polygon(std::move(xy));
}

Shape unite(Shape a, Shape b) {
    Box box = boxUnion(a.bounds, b.bounds);
    return {[a = std::move(a.distance), b = std::move(b.distance)](float x, float y) {
                return std::min(a(x, y), b(x, y));
            },
            box};
}

Shape uniteSmooth(Shape a, Shape b, float radius) {
    Box box = boxUnion(a.bounds, b.bounds);
    return {[a = std::move(a.distance), b = std::move(b.distance), radius](float x, float y) {
                float da = a(x, y), db = b(x, y);
                // h says how far a wins over b. Where the distances differ by radius or more it
                // clamps to 0 or 1 and the result is the plain minimum. Where they are equal the
                // surface gains radius / 4: with radius 8 and both at 1, the result is 1 - 2 = -1,
                // so the crease is filled. The radius is a divisor and must not be zero.
                float h = clamp01(0.5f + 0.5f * (db - da) / radius);
                return db + (da - db) * h - radius * h * (1 - h);
            },
            box};
}

// Negating the cut swaps its inside and outside, so the maximum keeps what is in a but not in the
// cut. Cutting cannot add area, hence the bounds of a still hold.
Shape subtract(Shape a, Shape cut) {
    return {[a = std::move(a.distance), cut = std::move(cut.distance)](float x, float y) {
                return std::max(a(x, y), -cut(x, y));
            },
            a.bounds};
}

Shape intersect(Shape a, Shape b) {
    // Boxes lying apart give an inverted box, which leaves fillShape little or nothing to walk.
    Box box{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
            std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
    return {[a = std::move(a.distance), b = std::move(b.distance)](float x, float y) {
                return std::max(a(x, y), b(x, y));
            },
            box};
}

// The absolute value folds the inside onto the outside, so both sides of the edge count alike.
// With thickness 4, a point 10 pixels deep gets 10 - 2 = 8 and stays empty, while points within 2
// pixels of the edge are painted.
Shape outline(Shape shape, float thickness) {
    float half = thickness / 2;
    return {[d = std::move(shape.distance), half](float x, float y) {
                return std::abs(d(x, y)) - half;
            },
            boxGrow(shape.bounds, half + 1)};
}

// A negative amount shrinks the shape; the box is then left unshrunk, which costs some extra looks
// but loses no pixels.
Shape grow(Shape shape, float amount) {
    return {[d = std::move(shape.distance), amount](float x, float y) { return d(x, y) - amount; },
            boxGrow(shape.bounds, std::max(amount, 0.0f) + 1)};
}

// ---- suits (image y runs downwards) ----

Shape diamondSuit(float cx, float cy, float s) {
    return polygon({cx, cy - 0.5f * s, cx + 0.37f * s, cy, cx, cy + 0.5f * s, cx - 0.37f * s, cy});
}

// The triangle's flat top runs through the two lobes, and the smooth join hides where they meet.
// Join radii are fractions of s like the other measures, so the outline is the same at any size.
Shape heartSuit(float cx, float cy, float s) {
    Shape lobes = unite(circle(cx - 0.225f * s, cy - 0.2f * s, 0.25f * s),
                        circle(cx + 0.225f * s, cy - 0.2f * s, 0.25f * s));
    Shape point = polygon(
        {cx - 0.46f * s, cy - 0.12f * s, cx + 0.46f * s, cy - 0.12f * s, cx, cy + 0.45f * s});
    return uniteSmooth(std::move(lobes), std::move(point), 0.06f * s);
}

Shape spadeSuit(float cx, float cy, float s) {
    Shape lobes = unite(circle(cx - 0.22f * s, cy + 0.08f * s, 0.23f * s),
                        circle(cx + 0.22f * s, cy + 0.08f * s, 0.23f * s));
    Shape point = polygon(
        {cx - 0.43f * s, cy + 0.02f * s, cx + 0.43f * s, cy + 0.02f * s, cx, cy - 0.5f * s});
    Shape body = uniteSmooth(std::move(lobes), std::move(point), 0.06f * s);
    // The stem's tip reaches up into the body, so the two overlap and the join leaves no gap.
    Shape stem =
        polygon({cx - 0.17f * s, cy + 0.5f * s, cx + 0.17f * s, cy + 0.5f * s, cx, cy + 0.05f * s});
    return uniteSmooth(std::move(body), std::move(stem), 0.05f * s);
}

Shape clubSuit(float cx, float cy, float s) {
    float r = 0.2f * s;
    Shape leaves =
        unite(circle(cx, cy - 0.27f * s, r), unite(circle(cx - 0.24f * s, cy + 0.06f * s, r),
                                                   circle(cx + 0.24f * s, cy + 0.06f * s, r)));
    // Fills the hole between the leaves: the lower two have centres 0.48s apart but radii of 0.2s,
    // so they do not touch each other.
    Shape middle = circle(cx, cy - 0.02f * s, 0.12f * s);
    Shape stem =
        polygon({cx - 0.17f * s, cy + 0.5f * s, cx + 0.17f * s, cy + 0.5f * s, cx, cy - 0.02f * s});
    return uniteSmooth(uniteSmooth(std::move(leaves), std::move(middle), 0.04f * s),
                       std::move(stem), 0.05f * s);
}

// ---- image ----

namespace {

// The biggest painting buffer the thread let go of, kept for its next picture.
thread_local std::vector<float> spareBuffer;
// Buffers past this many floats (a picture bigger than a full screen) are never kept.
constexpr std::size_t kLargestSpare = std::size_t{2200} * 3900 * 4;

// Hands over the spare if it is big enough, leaving none behind; otherwise returns a buffer
// without memory, and the caller's resize or assign allocates.
std::vector<float> takeSpare(std::size_t size) {
    std::vector<float> buffer;
    if (spareBuffer.capacity() >= size) buffer.swap(spareBuffer);
    // Keeps the memory but drops the old floats. The Image constructor depends on this: growing
    // from size zero makes resize write zeros, where a leftover size would let the last picture
    // show through.
    buffer.clear();
    return buffer;
}

// Swaps rather than moves, so the caller is left holding the smaller former spare, to be freed or
// overwritten. The size limit keeps one huge picture from tying up memory for the thread's
// lifetime.
void keepSpare(std::vector<float>& buffer) {
    if (buffer.capacity() > spareBuffer.capacity() && buffer.capacity() <= kLargestSpare)
        spareBuffer.swap(buffer);
}

}  // namespace

void Image::releaseSpare() {
    // Clearing the vector would keep its capacity; swapping it with a temporary really frees the
    // memory.
    std::vector<float>().swap(spareBuffer);
}

// The buffer goes to the thread that destroys the image, which need not be the one that painted
// it. A moved-from image has nothing to offer.
Image::~Image() {
    keepSpare(data_);
}

Image::Image(const Image& other)
    : width_(other.width_),
      height_(other.height_),
      keep_(other.keep_),
      storedWidth_(other.storedWidth_),
      data_(takeSpare(other.data_.size())) {
    data_.assign(other.data_.begin(), other.data_.end());
}

Image& Image::operator=(const Image& other) {
    if (this == &other) return *this;
    // Reallocates just when the present buffer is too small. Offering it as a spare first cannot
    // push out one that would fit, because such a spare is larger than it.
    if (data_.capacity() < other.data_.size()) {
        keepSpare(data_);
        data_ = takeSpare(other.data_.size());
    }
    data_.assign(other.data_.begin(), other.data_.end());
    width_ = other.width_;
    height_ = other.height_;
    keep_ = other.keep_;
    storedWidth_ = other.storedWidth_;
    return *this;
}

Image& Image::operator=(Image&& other) noexcept {
    // Without this check keepSpare could swap the image's own pixels away before they are moved.
    if (this == &other) return *this;
    keepSpare(data_);
    // The source keeps its width and height but loses its pixels, so it must not be read or
    // painted until it is assigned again.
    data_ = std::move(other.data_);
    width_ = other.width_;
    height_ = other.height_;
    keep_ = other.keep_;
    storedWidth_ = other.storedWidth_;
    return *this;
}

Image::Image(int width, int height, Rgba fill, int keepColumns)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    // Narrow storage is used only if it saves columns. Keeping 12 of 100 stores 2 * 12 + 1 = 25,
    // but at width 25 nothing would be gained and the picture is stored whole.
    keep_ = keepColumns > 0 && 2 * keepColumns + 1 < width_ ? keepColumns : 0;
    storedWidth_ = keep_ ? 2 * keep_ + 1 : width_;
    const std::size_t size = static_cast<std::size_t>(storedWidth_) * height_ * 4;
    data_ = takeSpare(size);
    data_.resize(size);
    // The buffer starts cleared: a clear picture needs no fill.
    if (fill.r == 0 && fill.g == 0 && fill.b == 0 && fill.a == 0) return;
    for (std::size_t i = 0; i < data_.size(); i += 4) {
        data_[i] = fill.r;
        data_[i + 1] = fill.g;
        data_[i + 2] = fill.b;
        data_[i + 3] = fill.a;
    }
}

// With width 100 and 12 kept, columns 0 to 11, 50 and 88 to 99 are stored.
bool Image::stored(int x) const {
    return !keep_ || x < keep_ || x >= width_ - keep_ || x == width_ / 2;
}

// With width 100 and 12 kept, column 88 maps to 13 and 99 to 24, while 12 to 87 all share storage
// column 12. Reading through it works for any column, but painters must visit stored columns only,
// or the shared one would be blended many times over.
int Image::storageOf(int x) const {
    if (!keep_ || x < keep_) return x;
    if (x >= width_ - keep_) return x - (width_ - keep_) + keep_ + 1;
    return keep_;
}

int Image::columnOf(int sx) const {
    if (!keep_ || sx < keep_) return sx;
    if (sx == keep_) return width_ / 2;
    return sx - keep_ - 1 + (width_ - keep_);
}

Rgba Image::at(int x, int y) const {
    // Outside the picture everything is clear, so callers may read past the edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const float* p = &data_[index(storageOf(x), y)];
    return {p[0], p[1], p[2], p[3]};
}

// Takes a storage column, not a picture column, and checks no bounds: callers clip first.
void Image::blend(int sx, int y, Rgba c, float coverage) {
    float sa = c.a * coverage;
    if (sa <= 0) return;
    float* p = &data_[index(sx, y)];
    if (sa >= 1 || p[3] >= 1) {
        // Covering paint, or paint over an opaque picture: a plain mix, no division.
        float keep = 1 - std::min(sa, 1.0f);
        p[0] = c.r * sa + p[0] * keep;
        p[1] = c.g * sa + p[1] * keep;
        p[2] = c.b * sa + p[2] * keep;
        p[3] = std::max(p[3], std::min(sa, 1.0f));
        return;
    }
    // Colours are straight, so each side is weighted by its alpha and the sum divided by the new
    // alpha. Half-opaque red over half-opaque blue gives da = 0.25 and outA = 0.75, hence red
    // 0.667 and blue 0.333. Over a clear pixel the paint keeps its full colour.
    float da = p[3] * (1 - sa);
    float outA = sa + da;
    if (outA <= 0) return;
    p[0] = (c.r * sa + p[0] * da) / outA;
    p[1] = (c.g * sa + p[1] * da) / outA;
    p[2] = (c.b * sa + p[2] * da) / outA;
    p[3] = outA;
}

// Both overloads end in fillShape with exactly one of the two pointers set; a flat colour saves a
// function call per pixel.
void Image::fill(const Shape& shape, Rgba colour) {
    fillShape(shape, &colour, nullptr);
}

void Image::fill(const Shape& shape, const std::function<Rgba(float, float)>& colour) {
    fillShape(shape, nullptr, &colour);
}

// Distances change by at most one pixel per pixel, so one look at the middle of a block tells
// whether the whole block is inside, outside or on the edge: only edge blocks are looked at
// pixel by pixel.
void Image::fillShape(const Shape& shape, const Rgba* flat,
                      const std::function<Rgba(float, float)>* colour) {
    constexpr int kBlock = 8;
    // Comes to about 6.41. A block whose middle is 7 away has no point nearer than 7 - 5.66 =
    // 1.34, beyond the soft edge. A distance function that changes faster than one per pixel would
    // break this and lose pixels or fill them wrongly.
    constexpr float kReach = kBlock * 0.7072f + 0.75f;  // half the diagonal and the soft edge
    int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.x0)));
    int y0 = std::max(0, static_cast<int>(std::floor(shape.bounds.y0)));
    // The end is exclusive, hence the extra one.
    int x1 = std::min(width_, static_cast<int>(std::ceil(shape.bounds.x1)) + 1);
    int y1 = std::min(height_, static_cast<int>(std::ceil(shape.bounds.y1)) + 1);
    // The stored columns, as runs of picture columns.
    std::pair<int, int> runs[3] = {{0, width_}, {0, 0}, {0, 0}};
    // Walking only stored columns means no column is blended twice and no stored() check is needed
    // below. For a whole picture the two spare runs are empty.
    if (keep_) {
        runs[0] = {0, keep_};
        runs[1] = {width_ / 2, width_ / 2 + 1};
        runs[2] = {width_ - keep_, width_};
    }
    for (auto [runStart, runEnd] : runs) {
        int rx0 = std::max(x0, runStart), rx1 = std::min(x1, runEnd);
        for (int by = y0; by < y1; by += kBlock) {
            int ey = std::min(by + kBlock, y1);
            for (int bx = rx0; bx < rx1; bx += kBlock) {
                int ex = std::min(bx + kBlock, rx1);
                // Uses the middle of the block as clipped, so narrow blocks at a run's end are
                // judged by their own centre.
                float middle = shape.distance((bx + ex) * 0.5f, (by + ey) * 0.5f);
                if (middle > kReach) continue;
                bool inside = middle < -kReach;
                for (int y = by; y < ey; ++y) {
                    for (int x = bx; x < ex; ++x) {
                        float px = x + 0.5f, py = y + 0.5f;
                        // Coverage falls from 1 to 0 across one pixel around the edge: a centre on
                        // the edge gets 0.5, one 0.2 outside gets 0.3.
                        float coverage = inside ? 1.0f : clamp01(0.5f - shape.distance(px, py));
                        if (coverage > 0)
                            blend(storageOf(x), y, flat ? *flat : (*colour)(px, py), coverage);
                    }
                }
            }
        }
    }
}

// The mask may hang over any side of the picture; the overhang is skipped. It must hold at least
// maskWidth * maskHeight bytes.
void Image::blendMask(const std::vector<std::uint8_t>& mask, int maskWidth, int maskHeight, int x,
                      int y, Rgba colour) {
    for (int my = 0; my < maskHeight; ++my) {
        int ty = y + my;
        if (ty < 0 || ty >= height_) continue;
        for (int mx = 0; mx < maskWidth; ++mx) {
            int tx = x + mx;
            if (tx < 0 || tx >= width_) continue;
            std::uint8_t m = mask[static_cast<std::size_t>(my) * maskWidth + mx];
            // In a picture with kept columns, the middle column takes just the mask pixels that
            // fall on it, and packing then repeats them across the whole middle.
            if (m && stored(tx)) blend(storageOf(tx), ty, colour, m / 255.0f);
        }
    }
}

void Image::draw(const Image& other, int x, int y) {
    for (int oy = 0; oy < other.height_; ++oy) {
        int ty = y + oy;
        if (ty < 0 || ty >= height_) continue;
        for (int ox = 0; ox < other.width_; ++ox) {
            int tx = x + ox;
            if (tx < 0 || tx >= width_) continue;
            Rgba c = other.at(ox, oy);
            // The alpha travels as coverage with the colour made opaque; passing it in both places
            // would square it, turning 0.5 into 0.25.
            if (c.a > 0 && stored(tx)) blend(storageOf(tx), ty, {c.r, c.g, c.b, 1}, c.a);
        }
    }
}

std::vector<std::uint32_t> Image::packed() const {
    std::vector<std::uint32_t> words(static_cast<std::size_t>(width_) * height_);
    packInto(words.data(), width_, width_, height_);
    return words;
}

std::vector<std::uint32_t> Image::packedScaled(int width, int height) const {
    std::vector<std::uint32_t> words(static_cast<std::size_t>(width) * height);
    packInto(words.data(), width, width, height);
    return words;
}

void Image::packInto(std::uint32_t* rows, int pitchWords, int width, int height) const {
    // Rounds to the nearest byte, so 0.5 becomes 128. The clamp stops an out-of-range channel from
    // spilling into its neighbour's bits.
    auto byte = [](float v) { return static_cast<std::uint32_t>(clamp01(v) * 255 + 0.5f); };
    if (width == width_ && height == height_) {
        std::vector<std::uint32_t> row(storedWidth_);
        for (int y = 0; y < height_; ++y) {
            for (int sx = 0; sx < storedWidth_; ++sx) {
                const float* p = &data_[index(sx, y)];
                row[sx] = byte(p[3]) << 24 | byte(p[0]) << 16 | byte(p[1]) << 8 | byte(p[2]);
            }
            std::uint32_t* out = rows + static_cast<std::size_t>(y) * pitchWords;
            if (!keep_) {
                std::copy(row.begin(), row.end(), out);
            } else {
                std::copy(row.begin(), row.begin() + keep_, out);
                // Spreads the one middle word over the columns left out: for width 100 with 12
                // kept, columns 12 to 87.
                std::fill(out + keep_, out + width_ - keep_, row[keep_]);
                std::copy(row.begin() + keep_ + 1, row.end(), out + width_ - keep_);
            }
        }
        return;
    }
    // Packs at the picture's own size, which takes the branch above, so this call back into
    // packInto goes one level deep.
    std::vector<std::uint32_t> source = packed();
    float sx = static_cast<float>(width_) / width, sy = static_cast<float>(height_) / height;
    for (int y = 0; y < height; ++y) {
        // Matches pixel centres rather than corners, so the picture does not shift when scaled.
        // Doubling the size puts target row 1 at 1.5 * 0.5 - 0.5 = 0.25, a quarter of the way from
        // source row 0 to row 1. Row 0 would land at -0.25 and is clamped.
        float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(height_ - 1));
        int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, height_ - 1);
        float ty = fy - y0;
        for (int x = 0; x < width; ++x) {
            float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(width_ - 1));
            int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, width_ - 1);
            float tx = fx - x0;
            std::uint32_t a = source[y0 * width_ + x0], b = source[y0 * width_ + x1];
            std::uint32_t c = source[y1 * width_ + x0], d = source[y1 * width_ + x1];
            std::uint32_t out = 0;
            // Each byte is interpolated separately. The weights add up to 1, so a result stays
            // within 255 and cannot carry into the next channel.
            for (int shift = 0; shift < 32; shift += 8) {
                float top = ((a >> shift) & 0xff) * (1 - tx) + ((b >> shift) & 0xff) * tx;
                float bottom = ((c >> shift) & 0xff) * (1 - tx) + ((d >> shift) & 0xff) * tx;
                out |= static_cast<std::uint32_t>(top * (1 - ty) + bottom * ty + 0.5f) << shift;
            }
            rows[static_cast<std::size_t>(y) * pitchWords + x] = out;
        }
    }
}

// Writes 2 * keep_ + middleColumns words per row, so 12 kept columns and 4 middle ones need a
// pitch of at least 28. A picture stored whole ignores middleColumns and is written at its full
// width.
void Image::packStripInto(std::uint32_t* rows, int pitchWords, int middleColumns) const {
    auto byte = [](float v) { return static_cast<std::uint32_t>(clamp01(v) * 255 + 0.5f); };
    for (int y = 0; y < height_; ++y) {
        std::uint32_t* out = rows + static_cast<std::size_t>(y) * pitchWords;
        for (int sx = 0, x = 0; sx < storedWidth_; ++sx) {
            const float* p = &data_[index(sx, y)];
            std::uint32_t word = byte(p[3]) << 24 | byte(p[0]) << 16 | byte(p[1]) << 8 | byte(p[2]);
            int copies = keep_ && sx == keep_ ? middleColumns : 1;
            for (int i = 0; i < copies; ++i) out[x++] = word;
        }
    }
}

bool Image::isOpaque() const {
    // Index 3 is the first alpha. Looking at stored columns is enough, since the rest repeat the
    // middle one. Alpha from 0.999 up packs to 255, so slight rounding does not count as
    // see-through.
    for (std::size_t i = 3; i < data_.size(); i += 4) {
        if (data_[i] < 0.999f) return false;
    }
    return true;
}

}  // namespace jl::sdl

// A small CPU canvas for the generated pictures: anti-aliased shapes from signed distances.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace jl::sdl {

// Straight (not premultiplied) colour, each channel 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

Rgba rgb(int hex, float alpha = 1);  // 0xRRGGBB
Rgba mix(Rgba a, Rgba b, float t);
Rgba shade(Rgba c, float factor);  // darker below 1, lighter above (towards white)
float luminance(Rgba c);

// A signed distance in pixels: negative inside the shape, positive outside.
using Distance = std::function<float(float x, float y)>;

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct Shape {
    Distance distance;
    Box bounds;  // where the shape (plus its anti-aliased edge) can be non-empty
};

Shape circle(float cx, float cy, float radius);
Shape roundedRect(float cx, float cy, float halfWidth, float halfHeight, float radius);
Shape segment(float x0, float y0, float x1, float y1, float thickness);  // round caps
Shape polygon(std::vector<float> xy);  // x0, y0, x1, y1, ... any simple polygon
Shape star(float cx, float cy, float outer, float inner, int points, float rotation = 0);
Shape ellipse(float cx, float cy, float rx, float ry);

Shape unite(Shape a, Shape b);
Shape uniteSmooth(Shape a, Shape b, float radius);  // a soft join, no crease
Shape subtract(Shape a, Shape cut);
Shape intersect(Shape a, Shape b);
Shape outline(Shape shape, float thickness);  // a band of that width centred on the edge
Shape grow(Shape shape, float amount);        // positive: bigger

// The suit pictures, centred at (cx, cy) and fitting a square of the given size.
Shape diamondSuit(float cx, float cy, float size);
Shape heartSuit(float cx, float cy, float size);
Shape clubSuit(float cx, float cy, float size);
Shape spadeSuit(float cx, float cy, float size);

class Image {
  public:
    Image() = default;
    // keepColumns > 0: a picture that is the same across its middle (a panel, a bar) keeps only
    // that many columns at each side and one middle column, which it spreads when packed.
    Image(int width, int height, Rgba fill = {0, 0, 0, 0}, int keepColumns = 0);
    // The painting buffer goes back to its thread's spare when the image is done with it: the
    // next picture painted on the thread reuses the memory instead of faulting in fresh pages.
    ~Image();
    Image(const Image& other);
    Image(Image&& other) noexcept = default;
    Image& operator=(const Image& other);
    Image& operator=(Image&& other) noexcept;
    // Frees the calling thread's spare buffer (after a batch of pictures).
    static void releaseSpare();

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba at(int x, int y) const;
    // ARGB8888 words, straight alpha, row-major, packed from the painted colours.
    std::vector<std::uint32_t> packed() const;
    // The same, enlarged or reduced to width x height by bilinear sampling.
    std::vector<std::uint32_t> packedScaled(int width, int height) const;
    // The packed words written straight into rows pitchWords apart (a locked texture), at
    // width x height, enlarged or reduced like packedScaled.
    void packInto(std::uint32_t* rows, int pitchWords, int width, int height) const;
    // Columns kept at each side (0: the picture is stored whole).
    int keptColumns() const { return keep_; }
    // A picture that is the same across its middle, packed narrow: the kept columns at each side
    // with the middle column repeated middleColumns times between them.
    void packStripInto(std::uint32_t* rows, int pitchWords, int middleColumns) const;
    // True when no pixel lets anything behind it show.
    bool isOpaque() const;

    void fill(const Shape& shape, Rgba colour);
    // Colour given per pixel (gradients, patterns).
    void fill(const Shape& shape, const std::function<Rgba(float x, float y)>& colour);
    void stroke(const Shape& shape, float thickness, Rgba colour) {
        fill(outline(shape, thickness), colour);
    }
    // Composites a coverage mask (0..255 per pixel, its own size) at (x, y) in one colour.
    void blendMask(const std::vector<std::uint8_t>& mask, int maskWidth, int maskHeight, int x,
                   int y, Rgba colour);
    // Composites another image at (x, y).
    void draw(const Image& other, int x, int y);

  private:
    void blend(int x, int y, Rgba colour, float coverage);
    void fillShape(const Shape& shape, const Rgba* flat,
                   const std::function<Rgba(float, float)>* colour);

    bool stored(int x) const;    // the column has its own storage
    int storageOf(int x) const;  // storage column of a picture column
    int columnOf(int sx) const;  // picture column of a storage column
    int index(int sx, int y) const { return (y * storedWidth_ + sx) * 4; }

    int width_ = 0, height_ = 0;
    int keep_ = 0, storedWidth_ = 0;
    std::vector<float> data_;  // r, g, b, a per stored pixel while painting
};

}  // namespace jl::sdl

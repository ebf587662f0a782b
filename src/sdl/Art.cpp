// Dispatch from an asset path to its painter, and the placeholder for unknown paths.
#include "sdl/Art.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace jl::sdl {

namespace {

// Sorts an asset path by its "Cards/", "Coins/" or "Extra/" prefix and hands the rest of the name
// to the painter of that family. The small queries beside it tell a caller how large to paint a
// picture, or whether a flat colour or a gradient can stand for it. paintAsset refuses an unknown
// path before touching the image, so the caller can put the checker there instead.
std::string_view after(std::string_view path, std::string_view prefix) {
    return path.substr(prefix.size());
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

Shape halfPlaneBelow(float y0) {
    // Values are negative inside the shape: with y0 = 10, a point at y = 12 gives -2. The bounding
    // box starts one unit above the edge.
    return {[y0](float, float y) { return y0 - y; }, {-1e6f, y0 - 1, 1e6f, 1e6f}};
}

Shape fullImage(const Image& image) {
    float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
    return {[](float, float) { return -1e6f; }, {0, 0, w, h}};
}

PaintSize paintSizeFor(std::string_view path, int width, int height) {
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
    // A 1920 x 1080 cloth is painted at 480 x 270. The floor of 1 matters below four pixels, where
    // the division gives 0.
    if (path == "Extra/background") {
        // The cloth is smooth: painted at a quarter of the size, enlarged, it looks the same.
        return {std::max(1, width / 4), std::max(1, height / 4), width, height};
    }
    return {width, height, width, height};
}

std::optional<Gradient> gradientOf(std::string_view path) {
    if (path == "Extra/background") return Gradient{rgb(0x21744a), rgb(0x0b3620)};
    return std::nullopt;
}

std::optional<Rgba> solidColourOf(std::string_view path) {
    if (path == "Extra/overlay") return kOverlayColour;
    return std::nullopt;
}

int stretchMarginOf(std::string_view path, int width, int height) {
    if (!startsWith(path, "Extra/")) return 0;
    return sameAcrossMargin(after(path, "Extra/"), width, height);
}

bool isKnownAsset(std::string_view path) {
    if (startsWith(path, "Cards/")) return isCardName(after(path, "Cards/"));
    if (startsWith(path, "Coins/")) return isChipName(after(path, "Coins/"));
    if (startsWith(path, "Extra/")) {
        std::string_view name = after(path, "Extra/");
        return isAvatarName(name) || isExtraName(name);
    }
    return false;
}

bool paintAsset(std::string_view path, Image& image, FontSet& fonts) {
    if (!isKnownAsset(path)) return false;
    if (startsWith(path, "Cards/")) {
        paintCard(after(path, "Cards/"), image, fonts);
    } else if (startsWith(path, "Coins/")) {
        paintChip(after(path, "Coins/"), image);
    } else {
        std::string_view name = after(path, "Extra/");
        if (isAvatarName(name)) {
            int number = 0;
            std::string_view digits = name.substr(std::string_view("seq_icon").size());
            // The result goes unchecked because isAvatarName has already parsed the same digits:
            // "seq_icon12" gives 12.
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
            paintAvatar(number, image, fonts);
        } else {
            paintExtra(name, image, fonts);
        }
    }
    return true;
}

void paintPlaceholder(Image& image) {
    // The floor of 4 also keeps the divisor below from being zero on images under six pixels. A 60
    // x 90 image gets cells of 10.
    int cell = std::max(4, std::min(image.width(), image.height()) / 6);
    Rgba magenta = rgb(0xff00ff), black = rgb(0x101010);
    image.fill(fullImage(image), [&](float x, float y) {
        bool odd = (static_cast<int>(x) / cell + static_cast<int>(y) / cell) % 2 != 0;
        return odd ? magenta : black;
    });
}

bool isAvatarName(std::string_view name) {
    if (!startsWith(name, "seq_icon")) return false;
    std::string_view digits = name.substr(std::string_view("seq_icon").size());
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must fill the rest of the name, so "3x" fails, as do "07" and "17". The empty
    // test comes before digits[0] is read.
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() &&
           digits[0] != '0' && number >= 1 && number <= 16;
}

}  // namespace jl::sdl

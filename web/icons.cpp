// Paints the page's home-screen icons with the game's own pictures: a two-eyed Jack and a chip
// on the table's cloth. Run at build time (under node), so that no picture is checked in.
//   icons OUTPUT_FOLDER
#include <iostream>
#include <string>

#include "sdl/Art.h"
#include "sdl/Fonts.h"
#include "sdl/PngWriter.h"

namespace {

using namespace jl::sdl;

struct Icon {
    const char* file;
    int size;
    // A maskable icon is cut to a circle or a rounded square by the phone: what matters stays
    // inside the middle 80 percent of it.
    bool maskable;
};

constexpr Icon kIcons[] = {
    {"icon-192.png", 192, false},
    {"icon-512.png", 512, false},
    {"icon-maskable-512.png", 512, true},
    {"apple-touch-icon.png", 180, false},  // iOS rounds the corners itself
};

Image paintIcon(int size, bool maskable, FontSet& fonts) {
    Image icon(size, size);
    Gradient cloth = *gradientOf("Extra/background");
    float s = static_cast<float>(size);
    icon.fill(fullImage(icon), [&](float, float y) { return mix(cloth.top, cloth.bottom, y / s); });
    // The picture's own scale: a maskable icon keeps it smaller, inside the safe circle.
    float scale = maskable ? 0.7f : 1.0f;
    int cardHeight = static_cast<int>(s * 0.66f * scale);
    int cardWidth = cardHeight * 3 / 4;
    Image card(cardWidth, cardHeight);
    paintAsset("Cards/j2", card, fonts);
    int chipSize = static_cast<int>(s * 0.34f * scale);
    Image chip(chipSize, chipSize);
    paintAsset("Coins/blueCoin", chip, fonts);
    // The card up and left of the middle, the chip over its lower right corner.
    float cx = s * (0.5f - 0.1f * scale), cy = s * (0.5f - 0.04f * scale);
    icon.draw(card, static_cast<int>(cx - cardWidth / 2.0f), static_cast<int>(cy - cardHeight / 2.0f));
    float chipX = cx + s * 0.3f * scale, chipY = cy + s * 0.3f * scale;
    icon.draw(chip, static_cast<int>(chipX - chipSize / 2.0f), static_cast<int>(chipY - chipSize / 2.0f));
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: icons OUTPUT_FOLDER\n";
        return 2;
    }
    FontSet fonts;
    if (auto problem = fonts.load()) {
        std::cerr << "icons: " << *problem << "\n";
        return 1;
    }
    const std::string folder = argv[1];
    for (const Icon& wanted : kIcons) {
        Image icon = paintIcon(wanted.size, wanted.maskable, fonts);
        std::string error;
        if (!writePng(folder + "/" + wanted.file, icon.packed(), wanted.size, wanted.size, &error)) {
            std::cerr << "icons: " << wanted.file << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}

// Lookups in the chip design tables.
#include "state/ChipDesigns.h"

namespace jl {

// Design numbers count from 1 and table rows from 0, so lookups check the range and subtract one;
// pictures are named by "Coins/" plus the design.
const ChipDesign* chipDesign(int number) {
    if (number < 1 || number > kChipDesignCount) return nullptr;
    return &kChipDesigns[number - 1];
}

std::string chipPictureApartFrom(std::string_view preferred, std::string_view human,
                                 std::string_view opponent) {
    auto free = [&](std::string_view picture) { return picture != human && picture != opponent; };
    if (free(preferred)) return std::string(preferred);
    for (const ChipDesign& design : kChipDesigns) {
        const std::string picture = "Coins/" + std::string(design.design);
        if (free(picture)) return picture;
    }
    // Reached only when every design's picture is taken, so the result may then match a player's.
    return std::string(preferred);
}

std::string randomOpponentChip(int b, int selectedDesign) {
    if (b < 1 || b > kRandomOpponentDesigns) b = 1;
    const RandomOpponentDesign& row = kRandomOpponentTable[b - 1];
    // The replacement steps in when the row's usual design is the selected one.
    std::string_view design = row.unlessSelected == selectedDesign ? row.replacement : row.design;
    return "Coins/" + std::string(design);
}

}  // namespace jl

// Lookups in the chip design tables.
#include "state/ChipDesigns.h"

namespace jl {

const ChipDesign* chipDesign(int number) {
    if (number < 1 || number > kChipDesignCount) return nullptr;
    return &kChipDesigns[number - 1];
}

std::string randomOpponentChip(int b, int selectedDesign) {
    if (b < 1 || b > kRandomOpponentDesigns) b = 1;
    const RandomOpponentDesign& row = kRandomOpponentTable[b - 1];
    std::string_view design = row.unlessSelected == selectedDesign ? row.replacement : row.design;
    return "Coins/" + std::string(design);
}

}  // namespace jl

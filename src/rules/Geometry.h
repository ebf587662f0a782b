// Board geometry: cells, corners, Jacks and the eight walking directions.
#pragma once

#include <array>

namespace jl {

// "None" for hand slots, stored cells and recorded sequence cells.
inline constexpr int kNone = 555;
inline constexpr int kBoardCells = 100;
inline constexpr int kCatalogueSize = 108;
inline constexpr int kFirstOneEyedJack = 100;  // 100..103 "j1"
inline constexpr int kFirstTwoEyedJack = 104;  // 104..107 "j2"

inline constexpr int rowOf(int index) {
    return index / 10;
}
inline constexpr int columnOf(int index) {
    return index % 10;
}
inline constexpr int idNoOf(int index) {
    return 12 * rowOf(index) + columnOf(index);
}
// The catalogue index of the cell with that idNo, -1 for a number that names no cell.
inline constexpr int indexOfIdNo(int idNo) {
    if (idNo < 0 || idNo % 12 >= 10 || idNo / 12 >= 10) return -1;
    return 10 * (idNo / 12) + idNo % 12;
}
inline constexpr bool isCorner(int index) {
    return index == 0 || index == 9 || index == 90 || index == 99;
}
inline constexpr bool isBoardCell(int index) {
    return index >= 0 && index < kBoardCells;
}
inline constexpr bool isJack(int index) {
    return index >= kFirstOneEyedJack && index < kCatalogueSize;
}
inline constexpr bool isOneEyedJack(int index) {
    return index >= kFirstOneEyedJack && index < kFirstTwoEyedJack;
}
inline constexpr bool isTwoEyedJack(int index) {
    return index >= kFirstTwoEyedJack && index < kCatalogueSize;
}

// Direction codes 1..8; odd codes walk forwards (the catalogue index grows).
struct Direction {
    int code;
    int indexStride;
    int idNoStride;
};

// clang-format off
inline constexpr std::array<Direction, 8> kDirections{{
    {1, +1, +1},    // right
    {2, -1, -1},    // left
    {3, +10, +12},  // down
    {4, -10, -12},  // up
    {5, +11, +13},  // down-right
    {6, -11, -13},  // up-left
    {7, +9, +11},   // down-left
    {8, -9, -11},   // up-right
}};
// clang-format on

inline constexpr const Direction& direction(int code) {
    return kDirections[code - 1];
}

// The forward direction of the same axis: 1 for 1 and 2, 3 for 3 and 4, and so on.
inline constexpr int forwardOf(int code) {
    return code % 2 == 1 ? code : code - 1;
}

// A step of k cells from start along d stays on the board when the index stays in 0..99 and
// the idNo moved by exactly k idNo strides: the twelve-wide idNo numbering shows a wrap into
// another row that the ten-wide catalogue numbering hides.
inline constexpr bool stepOnBoard(int start, const Direction& d, int k) {
    int cell = start + k * d.indexStride;
    return isBoardCell(cell) && idNoOf(cell) == idNoOf(start) + k * d.idNoStride;
}

// How many cells, up to four, a walk from each cell along each direction (0..7 for codes 1..8)
// takes before it would leave the board: the computer asks this at every step of every look.
inline constexpr std::array<std::array<unsigned char, 8>, kBoardCells> kStepsOnBoard = [] {
    std::array<std::array<unsigned char, 8>, kBoardCells> steps{};
    for (int start = 0; start < kBoardCells; ++start)
        for (int i = 0; i < 8; ++i) {
            int k = 0;
            while (k < 4 && stepOnBoard(start, kDirections[i], k + 1)) ++k;
            steps[start][i] = static_cast<unsigned char>(k);
        }
    return steps;
}();

}  // namespace jl

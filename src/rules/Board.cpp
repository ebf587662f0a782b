// Board changes keep the owners and the cell sets in step.
#include "rules/Board.h"

namespace jl::rules {

void Board::markSequence(int cell) {
    if (!isFree(cell)) sequence_.set(cell);
}

void Board::setCell(int cell, CellOwner owner, bool inSequence) {
    remove(cell);
    if (const auto p = playerOf(owner)) {
        place(cell, *p);
        if (inSequence) sequence_.set(cell);
    }
}

}  // namespace jl::rules

// One record of the card catalogue: a board cell or a Jack card. What lies on a cell, and whether
// a Jack was played, is the match's board, not the record's.
#pragma once

#include <string>

namespace jl {

class Cards {
  public:
    Cards() = default;
    Cards(int Id, int IdNo, std::string CardName, std::string SeqNo)
        : id(Id), cardName(std::move(CardName)), idNo(IdNo), seqNo(std::move(SeqNo)) {}

    int id = 0;  // catalogue index + 1; nothing reads it
    std::string
        cardName;  // "d6", "h10", "j" (a corner), "j1" (one-eyed Jack), "j2" (two-eyed Jack)
    int idNo = 0;  // 12 * row + column for a cell, 118..125 for the Jacks; names the cell object
    std::string seqNo;  // created "" and never used
};

}  // namespace jl

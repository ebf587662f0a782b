// The board as a value: every cell's owner as a small number, each player's chips and the
// chips of completed sequences also as cell sets, and which Jack records have been played.
// What card a cell shows never changes and lives in the catalogue.
#pragma once

#include <array>
#include <cstdint>

#include "rules/Catalogue.h"
#include "rules/CellSet.h"
#include "rules/Geometry.h"
#include "rules/Vocabulary.h"

namespace jl::rules {

class Board {
  public:
    CellOwner owner(int cell) const { return owner_[cell]; }
    bool isFree(int cell) const { return owner_[cell] == CellOwner::None; }
    bool inSequence(int cell) const { return sequence_.test(cell); }
    bool ownedBy(int cell, Player p) const { return owner_[cell] == ownerOf(p); }
    Card card(int cell) const { return cardOfRecord(cell); }

    CellSet chipsOf(Player p) const { return chips_[indexOf(p)]; }
    CellSet sequenceCells() const { return sequence_; }
    CellSet takenCells() const { return chips_[0] | chips_[1] | chips_[2]; }
    int freeCellCount() const { return kBoardCells - takenCells().count(); }

    // A chip of p on a free cell. (Inline, with remove: the catalogue's reader and the
    // computer's search place chips by the thousand a turn.)
    void place(int cell, Player p) {
        remove(cell);
        owner_[cell] = ownerOf(p);
        chips_[indexOf(p)].set(cell);
    }
    // The chip on a cell comes off, whoever's it is, and the cell is free again.
    void remove(int cell) {
        if (const auto p = playerOf(owner_[cell])) chips_[indexOf(*p)].reset(cell);
        owner_[cell] = CellOwner::None;
        sequence_.reset(cell);
    }
    // A chip becomes part of a completed sequence.
    void markSequence(int cell);
    // Written by the catalogue's reader: one cell exactly as it stands.
    void setCell(int cell, CellOwner owner, bool inSequence);

    // Jack records (catalogue 100..107) once played stay played for the match.
    bool jackPlayed(int record) const { return (jacksPlayed_ >> (record - kFirstOneEyedJack)) & 1; }
    void playJack(int record) { jacksPlayed_ |= 1u << (record - kFirstOneEyedJack); }
    // A setup or a move taken back may put a Jack back unplayed.
    void unplayJack(int record) {
        jacksPlayed_ &= static_cast<std::uint8_t>(~(1u << (record - kFirstOneEyedJack)));
    }

    // Free: a free cell, or a Jack record not yet played. What can be drawn is free and in no
    // hand.
    bool recordFree(int index) const {
        return isBoardCell(index) ? isFree(index) : !jackPlayed(index);
    }

    friend bool operator==(const Board&, const Board&) = default;

  private:
    std::array<CellOwner, kBoardCells> owner_{};
    std::array<CellSet, kMaxPlayers> chips_{};
    CellSet sequence_{};
    std::uint8_t jacksPlayed_ = 0;
};

}  // namespace jl::rules

// What the level match keeps in the save: the level and the records its goals are checked on.
#include "rules/Geometry.h"
#include "modes/LevelGameScript.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "state/StoredKeys.h"

namespace jl {

namespace {
// The records and their saved names, so that saving and reading back cannot drift apart.
struct CellRecord {
    const char* name;
    // A pointer to member lets one table serve both directions: saveModeFields reads through it on
    // a const object, restoreModeFields writes through it.
    int LevelGameScript::*field;
};
// A record added here is saved and restored with no other change. Its name then becomes required,
// since restoreModeFields refuses a save that lacks any name of the table.
constexpr CellRecord kCellRecords[] = {
    {"jacks11", &LevelGameScript::jacks11},     {"jacks12", &LevelGameScript::jacks12},
    {"jacks13", &LevelGameScript::jacks13},     {"jacks14", &LevelGameScript::jacks14},
    {"jacks21", &LevelGameScript::jacks21},     {"jacks22", &LevelGameScript::jacks22},
    {"jacks23", &LevelGameScript::jacks23},     {"jacks24", &LevelGameScript::jacks24},
    {"seqCard1", &LevelGameScript::seqCard1},   {"seqCard2", &LevelGameScript::seqCard2},
    {"seqCard3", &LevelGameScript::seqCard3},   {"seqCard4", &LevelGameScript::seqCard4},
    {"seqCard5", &LevelGameScript::seqCard5},   {"seqCard21", &LevelGameScript::seqCard21},
    {"seqCard22", &LevelGameScript::seqCard22}, {"seqCard23", &LevelGameScript::seqCard23},
    {"seqCard24", &LevelGameScript::seqCard24}, {"seqCard25", &LevelGameScript::seqCard25},
};
constexpr int kLargestStoredCount = 1000000;
}  // namespace

void LevelGameScript::saveModeFields(std::map<std::string, int>& fields) const {
    fields["level"] = level;
    fields["jackCnt"] = jackCnt;
    fields["levelCardPickUp"] = forcedDrawsTaken;
    for (const CellRecord& record : kCellRecords) fields[record.name] = this->*record.field;
}

bool LevelGameScript::restoreModeFields(const std::map<std::string, int>& fields) {
    // Leaves out untouched and returns false when the name is missing or the number lies outside
    // low to high, both ends included.
    auto value = [&](const char* name, int low, int high, int& out) {
        auto it = fields.find(name);
        if (it == fields.end() || it->second < low || it->second > high) return false;
        out = it->second;
        return true;
    };
    // Everything is read into locals and checked before the first member is assigned, so a refused
    // save leaves the match as it was.
    int savedLevel = 0, jacks = 0, pickUps = 0;
    if (!value("level", 1, kCampaignLevels, savedLevel) ||
        !value("jackCnt", 0, kLargestStoredCount, jacks) ||
        !value("levelCardPickUp", 0, kLargestStoredCount, pickUps))
        return false;
    int cells[std::size(kCellRecords)];
    for (std::size_t k = 0; k < std::size(kCellRecords); ++k) {
        // The range has to reach kNone, the mark of an unused record; the next check turns away
        // numbers within it that are neither kNone nor a board cell.
        if (!value(kCellRecords[k].name, 0, kNone, cells[k])) return false;
        if (cells[k] != kNone && !isBoardCell(cells[k])) return false;
    }
    level = savedLevel;
    jackCnt = jacks;
    forcedDrawsTaken = pickUps;
    // The forced cards are not saved because they follow from the level, so this must come after
    // level is assigned: a restored level 9 gets cards 101 and 105 again.
    forceOpeningDraws();
    for (std::size_t k = 0; k < std::size(kCellRecords); ++k)
        this->*kCellRecords[k].field = cells[k];
    return true;
}

}  // namespace jl

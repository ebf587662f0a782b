// The save file's text of an unfinished match, written and checked.
#include "game/MatchSnapshot.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "game/BoardTexts.h"
#include "game/CardsDatabase.h"
#include "rules/Catalogue.h"
#include "rules/Geometry.h"
#include "rules/Vocabulary.h"
#include "state/ChipDesigns.h"

namespace jl {

namespace {

using Json = nlohmann::json;

// snapshotText writes this number and readSnapshot accepts no other, so raising it makes every
// save already on disk unreadable unless the reader's range is widened too.
constexpr int kFormat = 1;
// Bounds the running counters, and the mode fields in both directions, well inside what an int
// holds.
constexpr int kLargestCount = 1000000;
constexpr std::size_t kLongestId = 64;
constexpr std::size_t kLargestModeFields = 64;
constexpr int kAvatars = 16;  // "Extra/seq_icon1" to "Extra/seq_icon16"

// The answer depends on the number of players: "player3" is refused in a match of two. Callers
// therefore need totalPlayers read before they check a name.
bool isPlayer(const std::string& name, int players) {
    const auto player = rules::playerNamed(name);
    return player && (*player != rules::Player::Three || players > 2);
}

// Reads an int member in [low, high]; false with the fault when it is missing or out of range.
bool readInt(const Json& document, const char* key, int low, int high, int& out,
             std::string& fault) {
    auto it = document.find(key);
    // The type is tested before the value is taken, so 2.0 or "2" is refused here instead of being
    // converted.
    if (it == document.end() || !it->is_number_integer()) {
        fault = std::string("\"") + key + "\" is missing or not a whole number";
        return false;
    }
    // The value is taken as long long so that the range is checked before narrowing: 4294967298
    // would become 2 as a 32-bit int and pass. On failure `out` keeps what it held.
    const auto value = it->get<long long>();
    if (value < low || value > high) {
        fault = std::string("\"") + key + "\" is out of range";
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// An empty text passes here; whoever needs a particular content checks it afterwards.
bool readText(const Json& document, const char* key, std::string& out, std::string& fault) {
    auto it = document.find(key);
    if (it == document.end() || !it->is_string()) {
        fault = std::string("\"") + key + "\" is missing or not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// A match's id: a forfeit must have one; a match that goes on has one since its end is settled
// by it (saves of older versions have none).
bool readId(const Json& document, bool required, std::string& out, std::string& fault) {
    // A missing optional id leaves `out` empty, but one that is present must pass the same checks
    // as a required one.
    if (!required && !document.contains("id")) return true;
    if (!readText(document, "id", out, fault)) return false;
    if (out.empty() || out.size() > kLongestId) {
        fault = "the id is empty or too long";
        return false;
    }
    return true;
}

// Appends to statuses and owners in step, so index i in both is catalogue record i. It relies on
// empty lists at the start and on totalPlayers being read already, because the owners are checked
// against it.
bool readCatalogue(const Json& document, MatchSnapshot& s, std::string& fault) {
    auto it = document.find("catalogue");
    if (it == document.end() || !it->is_array() ||
        it->size() != static_cast<std::size_t>(kCatalogueSize)) {
        fault = "the catalogue is missing or not " + std::to_string(kCatalogueSize) + " records";
        return false;
    }
    for (const Json& record : *it) {
        if (!record.is_array() || record.size() != 2 || !record[0].is_string() ||
            !record[1].is_string()) {
            fault = "a catalogue record is not [status, owner]";
            return false;
        }
        const std::string status = record[0].get<std::string>();
        const std::string owner = record[1].get<std::string>();
        const std::optional<RecordStatus> read = statusNamed(status);
        // Status and owner must agree: a free record has no owner, and any other known status
        // needs a player of this match. A free record owned by "player1" is refused, and so is a
        // taken one owned by "player3" in a match of two.
        const bool free = read == RecordStatus::Free && owner.empty();
        const bool taken = read && read != RecordStatus::Free && isPlayer(owner, s.totalPlayers);
        if (!free && !taken) {
            fault = "a catalogue record has the status \"" + status + "\" and the owner \"" +
                    owner + "\"";
            return false;
        }
        // The number of statuses stored so far is this record's index, so this must be worked out
        // before the push below. Indexes from kBoardCells on are the Jacks, which have no cell and
        // so cannot lie in a line.
        const bool jackRecord = static_cast<int>(s.statuses.size()) >= kBoardCells;
        if (read == RecordStatus::InSequence && jackRecord) {
            fault = "a Jack is part of a sequence";
            return false;
        }
        s.statuses.push_back(status);
        s.owners.push_back(owner);
    }
    return true;
}

bool readHands(const Json& document, MatchSnapshot& s, std::string& fault) {
    auto it = document.find("handCards");
    // Five slots for each player of the match, so totalPlayers has to be known by now. The exact
    // size matters because a slot's position says whose card it is.
    const std::size_t slots = s.totalPlayers > 2 ? 15 : 10;
    if (it == document.end() || !it->is_array() || it->size() != slots) {
        fault = "the hands are missing or not " + std::to_string(slots) + " slots";
        return false;
    }
    // One set serves all the hands, since a record is a single card and two players cannot hold it
    // at once.
    std::set<int> held;
    for (const Json& slot : *it) {
        if (!slot.is_number_integer()) {
            fault = "a hand slot is not a whole number";
            return false;
        }
        const auto value = slot.get<long long>();
        // The empty mark is handled before the range check, which would refuse 555, and before the
        // duplicate check, since many slots may be empty together.
        if (value == kNone) {
            s.handCards.push_back(kNone);
            continue;
        }
        if (value < 0 || value >= kCatalogueSize) {
            fault = "a hand slot holds no card of the catalogue";
            return false;
        }
        // insert gives false in `second` when the number is in the set already, so the lookup and
        // the marking are one step.
        if (!held.insert(static_cast<int>(value)).second) {
            fault = "a card is held twice";
            return false;
        }
        s.handCards.push_back(static_cast<int>(value));
    }
    return true;
}

bool readModeFields(const Json& document, MatchSnapshot& s, std::string& fault) {
    auto it = document.find("modeFields");
    // A save without mode fields is valid and leaves the map empty. The keys are not compared with
    // a list; only their number and their values are limited.
    if (it == document.end()) return true;
    if (!it->is_object() || it->size() > kLargestModeFields) {
        fault = "\"modeFields\" is not a small object";
        return false;
    }
    for (const auto& [key, value] : it->items()) {
        if (!value.is_number_integer() || value.get<long long>() < -kLargestCount ||
            value.get<long long>() > kLargestCount) {
            fault = "the mode field \"" + key + "\" is not a whole number in range";
            return false;
        }
        s.modeFields[key] = static_cast<int>(value.get<long long>());
    }
    return true;
}

// Accepts only the path built from one of the game's own designs, so a save cannot make the screen
// ask for some other picture.
bool isChipPicture(const std::string& picture) {
    for (const ChipDesign& design : kChipDesigns) {
        if (picture == "Coins/" + std::string(design.design)) return true;
    }
    return false;
}

bool isCardName(const std::string& name) {
    return rules::cardNamed(name).has_value();
}

// The kinds of save in the file's words.
constexpr std::array<std::pair<std::string_view, MatchSnapshot::Kind>, 2> kKindNames{{
    {"resume", MatchSnapshot::Kind::Resume},
    {"forfeit", MatchSnapshot::Kind::Forfeit},
}};
// Reading and writing share the one table, so a new kind gets its word in a single place. An
// unknown word gives none, which readSnapshot reports as a fault.
std::optional<MatchSnapshot::Kind> kindNamed(std::string_view name) {
    for (const auto& [text, kind] : kKindNames) {
        if (text == name) return kind;
    }
    return std::nullopt;
}
// A kind without an entry in the table would be written as an empty word, and kindNamed would then
// refuse that save on reading.
std::string_view kindName(MatchSnapshot::Kind kind) {
    for (const auto& [text, named] : kKindNames) {
        if (named == kind) return text;
    }
    return {};
}

// The screens whose match goes on after the game was closed.
constexpr std::array<std::string_view, 2> kResumableScreens{"MainGame", "LevelGame"};

// Lets the empty mark through, as a player who has not moved yet has no last cell. Callers that
// need a real cell exclude kNone themselves.
bool isCellOrNone(const Json& value) {
    if (!value.is_number_integer()) return false;
    const auto cell = value.get<long long>();
    return cell == kNone || (cell >= 0 && cell < kBoardCells);
}

// The screen's looks; each is optional (a save of an older game has none), but one that is
// there must be sound.
bool readLooks(const Json& document, MatchSnapshot& s, std::string& fault) {
    if (auto it = document.find("chipPictures"); it != document.end()) {
        // All three or nothing: the pictures belong to seats by position, so a shorter list could
        // not be matched to players. A two-player match needs three as well.
        if (!it->is_array() || it->size() != 3) {
            fault = "\"chipPictures\" is not three pictures";
            return false;
        }
        for (const Json& picture : *it) {
            if (!picture.is_string() || !isChipPicture(picture.get<std::string>())) {
                fault = "\"chipPictures\" holds a picture that is no chip design";
                return false;
            }
            s.chipPictures.push_back(picture.get<std::string>());
        }
    }
    if (auto it = document.find("avatar"); it != document.end()) {
        bool known = false;
        // The number is compared as text with "1" to "16", so "01" or "17" is refused. A value
        // that is not a text ends the loop at once with `known` still false, which also keeps get
        // from throwing.
        for (int n = 1; n <= kAvatars && it->is_string(); ++n)
            known = known || it->get<std::string>() == std::to_string(n);
        if (!known) {
            fault = "\"avatar\" is not an avatar number";
            return false;
        }
        s.avatar = it->get<std::string>();
    }
    if (auto it = document.find("lastMoves"); it != document.end()) {
        // The tests run left to right: the elements are looked at only once the value is known to
        // be an array of three, and the reads below rely on every element having passed.
        if (!it->is_array() || it->size() != 3 ||
            !std::all_of(it->begin(), it->end(), isCellOrNone)) {
            fault = "\"lastMoves\" is not three cells";
            return false;
        }
        for (int p = 0; p < 3; ++p) s.lastMoves[p] = (*it)[p].get<int>();
    }
    if (auto it = document.find("pile"); it != document.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_string() || !(*it)[1].is_string()) {
            fault = "\"pile\" is not [card, player]";
            return false;
        }
        s.pileCard = (*it)[0].get<std::string>();
        s.pileOwner = (*it)[1].get<std::string>();
        // An empty card name means an empty pile, so a known card and a player of the match are
        // asked for only when there is a card.
        if (!s.pileCard.empty() &&
            (!isCardName(s.pileCard) || !isPlayer(s.pileOwner, s.totalPlayers))) {
            fault = "\"pile\" holds no card of the game or no player of the match";
            return false;
        }
    }
    if (auto it = document.find("sequenceCells"); it != document.end()) {
        if (!it->is_array() || it->size() != 3) {
            fault = "\"sequenceCells\" is not three lines";
            return false;
        }
        for (int p = 0; p < 3; ++p) {
            const Json& line = (*it)[p];
            // Ten cells are two lines of five, the most a player can finish. The predicate tests
            // isCellOrNone first, so the comparison with kNone only sees whole numbers; the list
            // has no empty places.
            if (!line.is_array() || line.size() > 10 ||
                !std::all_of(line.begin(), line.end(), [](const Json& cell) {
                    return isCellOrNone(cell) && cell.get<long long>() != kNone;
                })) {
                fault = "\"sequenceCells\" holds more than two lines or no cell";
                return false;
            }
            for (const Json& cell : line) s.sequenceCells[p].push_back(cell.get<int>());
        }
    }
    if (auto it = document.find("cornerHintGiven"); it != document.end()) {
        if (!it->is_boolean()) {
            fault = "\"cornerHintGiven\" is not true or false";
            return false;
        }
        s.cornerHintGiven = it->get<bool>();
    }
    // snapshotText leaves this member out when it is false, so its absence is the usual case and
    // keeps the default.
    if (auto it = document.find("undoUsed"); it != document.end()) {
        if (!it->is_boolean()) {
            fault = "\"undoUsed\" is not true or false";
            return false;
        }
        s.undoUsed = it->get<bool>();
    }
    return true;
}

}  // namespace

// The member names and shapes written here must match what readSnapshot and its helpers ask for; a
// member added as required on one side only makes every save fail to load.
std::string snapshotText(const MatchSnapshot& s) {
    Json document = Json::object();
    document["format"] = kFormat;
    document["kind"] = kindName(s.kind);
    document["screen"] = s.screen;
    // A forfeit carries only what paying the loss needs, the id and the human's sequences, and
    // readSnapshot stops at the same two members.
    if (s.forfeit()) {
        document["id"] = s.id;
        document["seqP1"] = s.seqP1;
        // With `replace`, a byte that is not valid UTF-8 is written as the replacement character;
        // the default handler would throw and the save would be lost.
        return document.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
    }
    // An empty id is left out because readId accepts a missing optional id but refuses an empty
    // one.
    if (!s.id.empty()) document["id"] = s.id;
    document["totalPlayers"] = s.totalPlayers;
    document["difficultyLevel"] = s.difficultyLevel;
    Json catalogue = Json::array();
    // Stops at the shorter list, so uneven lists are never read past their end; a catalogue that
    // comes out short is refused on reading.
    for (std::size_t i = 0; i < s.statuses.size() && i < s.owners.size(); ++i)
        catalogue.push_back(Json::array({s.statuses[i], s.owners[i]}));
    document["catalogue"] = std::move(catalogue);
    document["handCards"] = s.handCards;
    document["currentPlayer"] = s.currentPlayer;
    document["seqP1"] = s.seqP1;
    document["seqP2"] = s.seqP2;
    document["seqP3"] = s.seqP3;
    document["usedCards"] = s.usedCards;
    document["p2Jacks"] = s.p2Jacks;
    document["p3Jacks"] = s.p3Jacks;
    document["difficultCardsCount"] = s.difficultCardsCount;
    document["trialPickedCards"] = s.trialPickedCards;
    document["modeFields"] = s.modeFields;
    // Chip pictures and avatar are left out unless they are complete: the reader takes their
    // absence as "not kept", but would refuse the whole save for two pictures or an empty avatar.
    if (s.chipPictures.size() == 3) document["chipPictures"] = s.chipPictures;
    if (!s.avatar.empty()) document["avatar"] = s.avatar;
    document["lastMoves"] = s.lastMoves;
    // An empty pile is written as two empty texts, which readLooks accepts.
    document["pile"] = Json::array({s.pileCard, s.pileOwner});
    document["sequenceCells"] = s.sequenceCells;
    document["cornerHintGiven"] = s.cornerHintGiven;
    if (s.undoUsed) document["undoUsed"] = true;
    return document.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// The checks run in order and the first failure ends the reading with its reason in `fault`, so a
// snapshot is returned only when everything passed. The order matters: the kind decides which
// members are needed, and totalPlayers comes before the catalogue, hands, player to move and pile
// that are checked against it.
std::optional<MatchSnapshot> readSnapshot(std::string_view text, std::string& fault) {
    // The parser takes a NUL between tokens as the end of the input, so whatever followed it would
    // go unnoticed.
    if (text.find('\0') != std::string_view::npos) {
        fault = "holds a NUL byte";
        return std::nullopt;
    }
    // The last argument turns exceptions off: broken JSON gives a discarded value, which the next
    // test catches together with valid JSON that is no object.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        fault = "is not a JSON object";
        return std::nullopt;
    }
    MatchSnapshot s;
    int format = 0;
    std::string kind;
    // Low and high are both kFormat, so only that exact number passes, and a save of another
    // format is reported as out of range.
    if (!readInt(document, "format", kFormat, kFormat, format, fault) ||
        !readText(document, "kind", kind, fault) ||
        !readText(document, "screen", s.screen, fault)) {
        return std::nullopt;
    }
    // This comes before the split by kind, so a forfeit must name one of these screens too.
    if (std::find(kResumableScreens.begin(), kResumableScreens.end(), s.screen) ==
        kResumableScreens.end()) {
        fault = "names the screen \"" + s.screen + "\", which is not a match that goes on";
        return std::nullopt;
    }
    const std::optional<MatchSnapshot::Kind> named = kindNamed(kind);
    if (!named) {
        fault = "is of the kind \"" + kind + "\", which the game does not know";
        return std::nullopt;
    }
    s.kind = *named;
    // A forfeit returns here with the match fields at their defaults, so callers must look at
    // forfeit() before using the board or the hands.
    if (s.forfeit()) {
        if (!readId(document, true, s.id, fault) ||
            !readInt(document, "seqP1", 0, 2, s.seqP1, fault))
            return std::nullopt;
        return s;
    }
    if (!readId(document, false, s.id, fault) ||
        !readInt(document, "totalPlayers", 2, 3, s.totalPlayers, fault) ||
        !readText(document, "difficultyLevel", s.difficultyLevel, fault))
        return std::nullopt;
    // The level stays a text in the snapshot; the lookup only proves that it can be turned into a
    // difficulty later.
    if (!rules::difficultyIfNamed(s.difficultyLevel)) {
        fault = "the difficulty \"" + s.difficultyLevel + "\" is not one of the game's";
        return std::nullopt;
    }
    if (!readCatalogue(document, s, fault) || !readHands(document, s, fault) ||
        !readText(document, "currentPlayer", s.currentPlayer, fault))
        return std::nullopt;
    if (!isPlayer(s.currentPlayer, s.totalPlayers)) {
        fault = "the player to move is not one of the match";
        return std::nullopt;
    }
    // Every count is required, seqP3 and p3Jacks included in a match of two, as snapshotText
    // always writes them. The sequence counts stop at 2 because a second sequence ends the match.
    // The looks are read last and are the only part here, besides the mode fields, that may be
    // missing.
    if (!readInt(document, "seqP1", 0, 2, s.seqP1, fault) ||
        !readInt(document, "seqP2", 0, 2, s.seqP2, fault) ||
        !readInt(document, "seqP3", 0, 2, s.seqP3, fault) ||
        !readInt(document, "usedCards", 0, kLargestCount, s.usedCards, fault) ||
        !readInt(document, "p2Jacks", 0, kLargestCount, s.p2Jacks, fault) ||
        !readInt(document, "p3Jacks", 0, kLargestCount, s.p3Jacks, fault) ||
        !readInt(document, "difficultCardsCount", 0, kCatalogueSize, s.difficultCardsCount,
                 fault) ||
        !readInt(document, "trialPickedCards", 0, kLargestCount, s.trialPickedCards, fault) ||
        !readModeFields(document, s, fault) || !readLooks(document, s, fault))
        return std::nullopt;
    return s;
}

}  // namespace jl

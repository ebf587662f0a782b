// The state hash over the catalogue, the hands, the sequence counts, the screen and the store.
#include "scenario/StateHash.h"

#include <cstdio>

#include "game/CardsDatabase.h"
#include "scenario/MatchAccess.h"
#include "scenario/StoreView.h"
#include "scenario/Words.h"

namespace jl::sim {

// Reduces the state of a game to one comparable line: canonicalState writes the catalogue, match,
// screen and store as text in a fixed order, fnv1a64 hashes its bytes, and hashLine formats the
// result. Any change to the wording or order of that text changes the hashes, so they no longer
// equal those recorded before.
std::uint64_t fnv1a64(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string canonicalState(const ScreenHost& host, const SettingsStore& store) {
    std::string text;
    MatchView match(host);
    const auto& cards = match.catalogue();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string owner = match.ownerText(index);
        // The "-" keeps an ownerless card's line at the same number of words as the others.
        text += "card " + std::to_string(i) + " " + std::string(match.statusText(index)) + " " +
                (owner.empty() ? std::string("-") : owner) + "\n";
    }
    if (match.present()) {
        text += "hands";
        for (int i = 0; i < match.slotCount(); ++i) {
            text += ' ';
            text += std::to_string(match.slot(i));
        }
        text += "\nseq " + std::to_string(match.seqCount(1)) + " " +
                std::to_string(match.seqCount(2)) + " " + std::to_string(match.seqCount(3)) + "\n";
    } else {
        text += "hands -\nseq -\n";
    }
    text +=
        "screen " + (host.currentScreen().empty() ? std::string("-") : host.currentScreen()) + "\n";
    // Keys and texts go through quote, so a newline inside a value cannot pass for another item.
    StoreContents contents = storeContents(store);
    for (const auto& [key, value] : contents.ints)
        text += "int " + quote(key) + " " + std::to_string(value) + "\n";
    for (const auto& [key, value] : contents.texts)
        text += "text " + quote(key) + " " + quote(value) + "\n";
    return text;
}

std::string hashLine(const ScreenHost& host, const SettingsStore& store) {
    // Holds 16 digits and the terminating zero; %016 pads small hashes with leading zeros.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx",
                  static_cast<unsigned long long>(fnv1a64(canonicalState(host, store))));
    return std::string("hash ") + digits;
}

}  // namespace jl::sim

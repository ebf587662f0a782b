// The per-frame invariants and the crash report.
#include "scenario/Checks.h"

#include <unistd.h>

#include <cmath>
#include <csignal>

#include "game/BoardTexts.h"
#include "game/CardsDatabase.h"
#include "scenario/MatchAccess.h"
#include "state/StoredKeys.h"

namespace jl::sim {

// Tests the state left by a frame against fixed rules and against a baseline from an earlier
// check, and returns the first violation as text. The baseline holds the owners of sequence cells
// and the three sequence counts; a newly opened screen or a changed undo count drops it, and the
// next check that gets far enough takes a new one. Separately, a signal handler prints the seed
// and frame that the driver keeps in a shared context.
std::string InvariantChecker::check(const ScreenHost& host, const SettingsStore& store) {
    int coins = store.getInt(keys::kPlayerCoins, 0);
    if (coins < 0) return "the coin balance is " + std::to_string(coins);

    MatchView match(host);
    if (!match.present()) return {};
    const auto& cards = match.catalogue();

    // Maps each catalogue index, 0 to 107, to the slot seen holding it, or -1. If slots 2 and 7
    // both hold 40, slot 7 finds holder[40] at 2 and both are named.
    std::array<int, 108> holder;
    holder.fill(-1);
    for (int s = 0; s < match.slotCount(); ++s) {
        int index = match.slot(s);
        // 555 may stand in several slots, and as an index it would lie outside holder.
        if (index == 555) continue;
        if (index < 0 || index >= 108)
            return "hand slot " + std::to_string(s) + " holds " + std::to_string(index);
        if (holder[static_cast<std::size_t>(index)] >= 0) {
            return "catalogue index " + std::to_string(index) + " sits in hand slots " +
                   std::to_string(holder[static_cast<std::size_t>(index)]) + " and " +
                   std::to_string(s);
        }
        holder[static_cast<std::size_t>(index)] = s;
    }

    // The loops below read records 0 to 99.
    if (cards.size() < 100) return "the catalogue has " + std::to_string(cards.size()) + " records";
    for (int i = 0; i < 100; ++i) {
        const std::string_view status = match.statusText(i);
        const std::string owner = match.ownerText(i);
        // Comparing two truth values catches both mismatches: a free cell with an owner and a
        // taken cell without one.
        if ((status == kStatusFree) != owner.empty()) {
            return "cell " + std::to_string(i) + " has status " + std::string(status) +
                   " and owner \"" + owner + "\"";
        }
    }

    std::array<int, 3> seq{match.seqCount(1), match.seqCount(2), match.seqCount(3)};
    // After an undo, cells and counts may go back, so this pass skips the comparison and only
    // takes a new baseline.
    if (match.undos() != undos_) {
        undos_ = match.undos();
        baseline_ = false;
    }
    if (baseline_) {
        for (int i = 0; i < 100; ++i) {
            const std::string& owner = sequenceOwner_[i];
            if (owner.empty()) continue;
            const std::string_view status = match.statusText(i);
            const std::string now = match.ownerText(i);
            if (status != kStatusInSequence || now != owner) {
                return "sequence cell " + std::to_string(i) + " of " + owner + " changed to " +
                       std::string(status) + " " + (now.empty() ? std::string("-") : now);
            }
        }
        for (std::size_t p = 0; p < 3; ++p) {
            if (seq[p] < seq_[p]) {
                return "the sequence count of player" + std::to_string(p + 1) + " fell from " +
                       std::to_string(seq_[p]) + " to " + std::to_string(seq[p]);
            }
        }
    }
    // Reached only when the comparisons passed: a violation above keeps the old baseline, so it is
    // reported again while it lasts.
    for (int i = 0; i < 100; ++i)
        sequenceOwner_[i] = match.statusText(i) == kStatusInSequence ? match.ownerText(i) : "";
    seq_ = seq;
    baseline_ = true;

    for (const auto& [name, remaining] : match.timers()) {
        if (std::isnan(remaining)) return "timer " + name + " is NaN";
    }
    return {};
}

CrashContext& crashContext() {
    static CrashContext context;
    return context;
}

namespace {

// Only async-signal-safe calls in here: digits by hand and write(2).
void writeNumber(std::uint64_t value) {
    // A 64-bit value has at most 20 decimal digits.
    char digits[24];
    int length = 0;
    // Runs at least once, so 0 prints as "0". For 507 it stores 7, 0, 5, which the copy below
    // reverses.
    do {
        digits[length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    char out[24];
    for (int i = 0; i < length; ++i) out[i] = digits[length - 1 - i];
    ssize_t ignored = ::write(2, out, static_cast<std::size_t>(length));
    (void)ignored;
}

void writeText(const char* text) {
    std::size_t length = 0;
    while (text[length] != '\0') ++length;
    ssize_t ignored = ::write(2, text, length);
    (void)ignored;
}

extern "C" void onFatalSignal(int signal) {
    const CrashContext& context = crashContext();
    writeText("crash: signal ");
    writeNumber(static_cast<std::uint64_t>(signal));
    writeText(" seed ");
    writeNumber(context.seed);
    writeText(" frame ");
    writeNumber(context.frame);
    writeText("\n");
    ::_exit(1);
}

}  // namespace

void installCrashHandler() {
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS})
        std::signal(signal, onFatalSignal);
}

}  // namespace jl::sim

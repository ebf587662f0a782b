// The invariants checked after every frame with --check, and the crash report that names the
// seed and frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/ScreenHost.h"
#include "platform/SettingsStore.h"

namespace jl::sim {

class InvariantChecker {
  public:
    // A new screen opened: a new match rebuilds the catalogue and starts its counts at 0.
    void screenOpened() { baseline_ = false; }

    // The first violation found in the state after a frame, "" when all hold:
    //  - no catalogue index sits in two hand slots (and every slot is an index or 555);
    //  - a board cell is "Y" exactly when its owner is "";
    //  - an "S" cell never changes (status or owner) while the screen lasts;
    //  - the sequence counts never decrease while the screen lasts;
    //    (an undo puts back a match from before: these two count again from there)
    //  - the coin balance is never below 0;
    //  - no timer's remaining time is NaN.
    std::string check(const ScreenHost& host, const SettingsStore& store);

  private:
    bool baseline_ = false;
    std::array<std::string, 100> sequenceOwner_{};  // "" where the cell was not "S"
    std::array<int, 3> seq_{};
    int undos_ = 0;
};

// What a crash signal prints: kept up to date by the drivers, read by the signal handler.
struct CrashContext {
    std::uint64_t seed = 0;
    std::uint64_t frame = 0;
};
CrashContext& crashContext();
// Fatal signals print "crash: signal N seed S frame F" and exit with status 1.
void installCrashHandler();

}  // namespace jl::sim

// Settling, at the start of the game, the match the last run left unfinished.
#pragma once

#include <optional>
#include <string>

#include "game/MatchSnapshot.h"

namespace jl {

class SettingsStore;
struct Platform;

// The id of the coin match that starts now, so that its forfeit is paid once: the number of
// coin matches with a result so far, which each result (a forfeit too) counts up.
std::string coinMatchId(const SettingsStore& store);

// The id of any other match that starts now and keeps a save: one the settled mark does not
// hold, so that its save is never taken for a match that has its result.
std::string nextMatchId(const SettingsStore& store);

// The loss of a coin match, as the quit dialog's "yes" pays it: the human's sequences are
// counted, the stake goes when the balance holds it, and the loss is counted. Returns the coins
// taken.
int payCoinMatchLoss(SettingsStore& store, int seqP1);

// What the start of the game found that the last run left.
struct LeftBehind {
    // The match that may be continued; it stays saved until a new match starts or it is
    // continued.
    std::optional<MatchSnapshot> match;
    // A coin match closed in the middle was paid as lost by this start (never twice), and the
    // coins that loss took: the menu tells the player once.
    bool forfeitPaid = false;
    int coinsLost = 0;
};

// What the last run left behind is settled: a damaged or foreign save is moved aside (one log
// line), the save of a match whose result is written already is removed, a coin match's loss
// is paid once and its save removed.
LeftBehind settleLeftBehindMatch(Platform& platform);

// The player chose to continue: the match screen takes the save when it opens. Returns the
// screen to open, "" when nothing can be continued.
std::string continueLeftBehindMatch(Platform& platform);

}  // namespace jl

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
// counted, 500 coins go when the balance holds them, and the loss is counted.
void payCoinMatchLoss(SettingsStore& store, int seqP1);

// What the last run left behind is settled: a damaged or foreign save is moved aside (one log
// line), the save of a match whose result is written already is removed, a coin match's loss
// is paid once and its save removed. Returns the match that may be
// continued, when there is one; it stays saved until a new match starts or it is continued.
std::optional<MatchSnapshot> settleLeftBehindMatch(Platform& platform);

// The player chose to continue: the match screen takes the save when it opens. Returns the
// screen to open, "" when nothing can be continued.
std::string continueLeftBehindMatch(Platform& platform);

}  // namespace jl

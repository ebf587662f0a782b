// The queries of the scenario scripts and their exact answer lines.
#pragma once

#include <string>
#include <vector>

#include "app/ScreenHost.h"
#include "platform/SettingsStore.h"
#include "scenario/Words.h"

namespace jl::sim {

// How many words follow the query's kind: cell, hand, object, store and field take one;
// seq, winner, turn and screen none. -1 for a kind that is no query.
int queryArity(const std::string& kind);

// What is wrong with a query's words (kind first), "" when it is well formed.
std::string checkQuery(const std::vector<Word>& query);

// The query as its answer line begins: "cell 24", "store \"Seq Playercoins\"".
std::string queryText(const std::vector<Word>& query);

// The whole answer line, e.g. "cell 24 R player2", "seq 1 0 0", "object p2Text active=0
// image=- text=\"Guest123\"", "store \"Seq Random\" \"Y\"", "field usedCards 12".
std::string answerLine(const std::vector<Word>& query, ScreenHost& host,
                       const SettingsStore& store);

}  // namespace jl::sim

// Reading a settings store as a whole: for queries, the state hash and recordings.
#pragma once

#include <string>
#include <string_view>

#include "platform/SettingsStore.h"

namespace jl::sim {

// Everything the store holds. The memory and file stores list their contents; any other store
// is probed for every key the game knows (the chip families for designs 1 to 9).
StoreContents storeContents(const SettingsStore& store);

// The answer of a store query: `"KEY" 1300`, `"KEY" "text"` or `"KEY" absent`.
std::string describeStoreValue(const SettingsStore& store, std::string_view key);

}  // namespace jl::sim

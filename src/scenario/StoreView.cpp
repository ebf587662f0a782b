// Reading a settings store as a whole.
#include "scenario/StoreView.h"

#include <climits>
#include <optional>
#include <vector>

#include "platform/FileSettingsStore.h"
#include "scenario/Words.h"
#include "state/StoredKeys.h"

namespace jl::sim {
namespace {

// Gets stored values out of a settings store, as a whole or for one key. Memory and file stores
// hand over their contents, while another kind is probed by reading a key with two different
// defaults. The key list serves only to probe a whole store, so a key it lacks is left out of that
// result.
std::vector<std::string> knownKeys() {
    std::vector<std::string> known;
    for (std::string_view key :
         {keys::kPlayerName,       keys::kAvatar,       keys::kSound,       keys::kSingleOpponent,
          keys::kSingleDifficulty, keys::kRandom,       keys::kOppoName,    keys::kOppoAvatar,
          keys::kPlayerCoins,      keys::kLevel,        keys::kDemo,        keys::kPlayerWonOn,
          keys::kPlayerLostOn,     keys::kPlayerDrawOn, keys::kPlayerSeqOn, keys::kPlayerWonOf,
          keys::kPlayerLostOf,     keys::kPlayerDrawOf, keys::kPlayerSeqOf, keys::kRewardsDay,
          keys::kRewardsDate1,     keys::kIosRating,    keys::kLevelPopup,  keys::kStorePopup,
          keys::kSelectedChip}) {
        known.emplace_back(key);
    }
    for (int design = 1; design <= 9; ++design) {
        // Both prefixes are numbered 1 to 9, which adds 18 keys.
        known.push_back(keys::withNumber(keys::kChipPrefix, design));
        known.push_back(keys::withNumber(keys::kChipsAdsPrefix, design));
    }
    return known;
}

// A store without a listing still answers two reads with different defaults alike only when the
// key is there.
std::optional<int> probeInt(const SettingsStore& store, std::string_view key) {
    // If INT_MIN comes back, it is either the default or the stored value, and the second read
    // tells which: a stored INT_MIN comes back again, while an absent key gives INT_MAX and so
    // nullopt.
    int low = store.getInt(key, INT_MIN);
    if (low != INT_MIN) return low;
    if (store.getInt(key, INT_MAX) == INT_MIN) return INT_MIN;
    return std::nullopt;
}

std::optional<std::string> probeText(const SettingsStore& store, std::string_view key) {
    // The same two reads with one-character texts; a stored "\x01" is still found, because the
    // second read returns it again.
    std::string first = store.getString(key, "\x01");
    if (first != "\x01") return first;
    if (store.getString(key, "\x02") == "\x01") return first;
    return std::nullopt;
}

}  // namespace

StoreContents storeContents(const SettingsStore& store) {
    if (const auto* memory = dynamic_cast<const MemorySettingsStore*>(&store))
        return memory->contents();
    if (const auto* file = dynamic_cast<const FileSettingsStore*>(&store)) return file->contents();
    StoreContents probed;
    for (const std::string& key : knownKeys()) {
        if (auto value = probeInt(store, key)) probed.ints[key] = *value;
        if (auto value = probeText(store, key)) probed.texts[key] = *value;
    }
    return probed;
}

// An int wins over a text under the same key. Other stores are probed for this key directly and
// not through storeContents(), so a key outside knownKeys() can be found too.
std::string describeStoreValue(const SettingsStore& store, std::string_view key) {
    std::string answer = quote(key) + " ";
    if (dynamic_cast<const MemorySettingsStore*>(&store) ||
        dynamic_cast<const FileSettingsStore*>(&store)) {
        StoreContents contents = storeContents(store);
        if (auto it = contents.ints.find(key); it != contents.ints.end())
            return answer + std::to_string(it->second);
        if (auto it = contents.texts.find(key); it != contents.texts.end())
            return answer + quote(it->second);
        return answer + "absent";
    }
    if (auto value = probeInt(store, key)) return answer + std::to_string(*value);
    if (auto value = probeText(store, key)) return answer + quote(*value);
    return answer + "absent";
}

}  // namespace jl::sim

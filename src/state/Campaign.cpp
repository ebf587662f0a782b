// The stored level as every screen reads it.
#include "state/Campaign.h"

#include "state/StoredKeys.h"
#include "state/StoredReads.h"

namespace jl {

int storedLevel(StoredReads& reads) {
    return reads.integer(keys::kLevel, 1, 1, kCampaignFinished, 1);
}

}  // namespace jl

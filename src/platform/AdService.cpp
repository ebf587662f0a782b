// The scripted ad service.
#include "platform/AdService.h"

namespace jl {

// Requests never call their listener directly: each one stores a closure here, and
// deliverPending() runs them in the order they were queued. The listener pointer is kept beside
// the closure only as the key by which forget() finds it.
void ScriptedAdService::enqueue(const void* listener, std::function<void()> run) {
    pending_.push_back({listener, std::move(run)});
}

void ScriptedAdService::initialize(const std::string&, bool, AdInitListener* listener) {
    calls.emplace_back("initialize");
    bool ok = initSucceeds;
    enqueue(listener, [this, listener, ok] {
        // The flag changes on delivery, not on request, and also when no listener was given. A
        // caller that passes null can poll isInitialized() instead.
        if (ok) initialized_ = true;
        if (!listener) return;
        if (ok)
            listener->onInitializationComplete();
        else
            listener->onInitializationFailed("INTERNAL_ERROR", "initialisation failed");
    });
}

void ScriptedAdService::load(const std::string& placement, AdLoadListener* listener) {
    calls.push_back("load " + placement);
    // The outcome is fixed now. A load requested in the same frame as initialize() still sees
    // initialized_ false and will report NO_FILL, even if the initialisation is delivered first.
    bool ok = loadSucceeds && initialized_;
    enqueue(listener, [listener, placement, ok] {
        if (!listener) return;
        if (ok)
            listener->onAdLoaded(placement);
        else
            listener->onAdFailedToLoad(placement, "NO_FILL", "no ad to show");
    });
}

void ScriptedAdService::show(const std::string& placement, AdShowListener* listener) {
    calls.push_back("show " + placement);
    bool ok = showSucceeds && initialized_;
    // Copied so that changing completion after the request does not alter this ad's result.
    ShowCompletion state = completion;
    enqueue(listener, [listener, placement, ok, state] {
        if (!listener) return;
        if (!ok) {
            listener->onShowFailure(placement, "NOT_READY", "the ad could not be shown");
            return;
        }
        // Start and completion arrive back to back in one delivery; a failed show reports neither.
        listener->onShowStart(placement);
        listener->onShowComplete(placement, state);
    });
}

void ScriptedAdService::loadBanner(const std::string& placement, BannerCallbacks callbacks) {
    calls.push_back("loadBanner " + placement);
    bool ok = bannerLoads && initialized_;
    enqueue(callbacks.owner, [this, callbacks, ok] {
        if (ok) {
            bannerLoaded_ = true;
            if (callbacks.loaded) callbacks.loaded();
        } else if (callbacks.error) {
            callbacks.error("banner failed to load");
        }
    });
}

void ScriptedAdService::showBanner(const std::string& placement, BannerCallbacks callbacks) {
    calls.push_back("showBanner " + placement);
    // This takes effect at once, so a banner whose load is still queued does not count as shown.
    bannerShown = bannerLoaded_;
    enqueue(callbacks.owner, [callbacks] {
        if (callbacks.shown) callbacks.shown();
    });
}

void ScriptedAdService::forget(const void* listener) {
    for (Pending& pending : pending_) {
        // The entry is emptied rather than erased, which leaves the order of the others as it was.
        if (pending.listener == listener) pending.run = nullptr;
    }
}

void ScriptedAdService::deliverPending() {
    if (pending_.empty()) return;  // the usual frame: nothing queued, nothing to allocate
    std::deque<Pending> now;
    // Callbacks may make new requests. Those go into the now empty pending_ and wait for the next
    // delivery, so this loop ends and its deque is not changed while it runs.
    now.swap(pending_);
    for (Pending& pending : now) {
        // Entries emptied by forget() are skipped, since calling an empty std::function throws.
        if (pending.run) pending.run();
    }
}

}  // namespace jl

// The simulated ad service.
#include "sdl/SimulatedAds.h"

#include <algorithm>
#include <memory>

#include "platform/Device.h"

namespace jl::sdl {

// Requests become entries in one queue stamped with game time: advance moves the clock, and
// deliverPending runs the entries that have fallen due. An entry can carry two parts, the
// service's own change, which runs first, and the listener's report of it, which forget can remove
// without touching the change. A shown ad is state beside the queue: show sets it at once, advance
// counts it down, and finish or a lost network clears it and queues the last report.
std::optional<AdOutcome> adOutcomeNamed(const std::string& name) {
    static const std::pair<const char*, AdOutcome> kNames[] = {
        {"fill", AdOutcome::Fill},          {"nofill", AdOutcome::NoFill},
        {"fail-init", AdOutcome::FailInit}, {"fail-show", AdOutcome::FailShow},
        {"skip", AdOutcome::Skip},          {"slow", AdOutcome::Slow}};
    for (const auto& [word, outcome] : kNames) {
        if (name == word) return outcome;
    }
    return std::nullopt;
}

bool SimulatedAdService::online() const {
    return device_.reachable();
}

// Even a delay of 0 only queues the call, so a listener is not called back from inside its own
// request but at a later deliverPending.
void SimulatedAdService::later(const void* listener, std::function<void()> run, float delay,
                               std::function<void()> own) {
    pending_.push_back({time_ + delay, listener, std::move(own), std::move(run)});
}

void SimulatedAdService::initialize(const std::string&, bool, AdInitListener* listener) {
    // The verdict is reached when the answer falls due, so the network's state at that moment
    // counts. Both closures share the flag: the own part writes it, then the listener's part reads
    // it.
    auto ok = std::make_shared<bool>(false);
    later(
        listener,
        [listener, ok] {
            if (!listener) return;
            if (*ok)
                listener->onInitializationComplete();
            else
                listener->onInitializationFailed("INITIALIZATION_FAILED",
                                                 "the simulated service would not start");
        },
        answerDelay(),
        [this, ok] {
            *ok = outcome_ != AdOutcome::FailInit && online();
            // Only ever set: a later initialization that fails leaves an initialized service as it
            // was.
            if (*ok) initialized_ = true;
        });
}

void SimulatedAdService::load(const std::string& placement, AdLoadListener* listener) {
    auto ok = std::make_shared<bool>(false);
    later(
        listener,
        [listener, placement, ok] {
            if (!listener) return;
            if (*ok)
                listener->onAdLoaded(placement);
            else
                listener->onAdFailedToLoad(placement, "NO_FILL", "no simulated ad to show");
        },
        answerDelay(),
        [this, placement, ok] {
            *ok = initialized_ && online() && outcome_ != AdOutcome::NoFill;
            // A load asked for right after initialize still succeeds: both fall due 0.3 s later
            // and run in the order asked, so initialized_ is already true here. A failed reload
            // takes away an ad that was ready.
            loaded_[placement] = *ok;
        });
}

void SimulatedAdService::show(const std::string& placement, AdShowListener* listener) {
    // A placement never loaded reads as false. A refused show leaves the loaded ad in place, and
    // an ad already on screen runs on.
    bool ready = loaded_[placement] && online() && outcome_ != AdOutcome::FailShow && !showing_;
    if (!ready) {
        later(
            listener,
            [listener, placement] {
                if (listener)
                    listener->onShowFailure(placement, "NOT_READY", "the ad could not be shown");
            },
            answerDelay());
        return;
    }
    // One ad per load: the next show needs a new one.
    loaded_[placement] = false;
    // Set before the start is reported, so the overlay is up and a second show is refused from
    // this moment.
    showing_ = Showing{placement, listener, kAdLength};
    later(
        listener,
        [listener, placement] {
            if (listener) listener->onShowStart(placement);
        },
        0);
}

void SimulatedAdService::finish(ShowCompletion state) {
    if (!showing_) return;
    // Copied first, since the reset destroys the original and the queued report still needs its
    // placement and listener.
    Showing ended = *showing_;
    showing_.reset();
    // The start has been delivered before the end: both go out in order.
    later(
        ended.listener,
        [ended, state] {
            if (ended.listener) ended.listener->onShowComplete(ended.placement, state);
        },
        0);
}

void SimulatedAdService::closeAd() {
    if (!showing_) return;
    // Closed 2 s into the 5, an ad has 3 s remaining and counts as skipped.
    finish(showing_->remaining > 0 || outcome_ == AdOutcome::Skip ? ShowCompletion::Skipped
                                                                  : ShowCompletion::Completed);
}

void SimulatedAdService::advance(float seconds) {
    // The clock runs with or without an ad on screen, as the queued answers wait on it.
    time_ += seconds;
    if (!showing_) return;
    if (!online()) {
        // The network went while the ad played: it cannot finish.
        Showing ended = *showing_;
        showing_.reset();
        later(
            ended.listener,
            [ended] {
                if (ended.listener)
                    ended.listener->onShowFailure(ended.placement, "NETWORK_LOST",
                                                  "the connection went during the ad");
            },
            0);
        return;
    }
    // A frame longer than what is left, say 0.5 s with 0.2 s to go, stops at 0 and ends the ad
    // below.
    showing_->remaining = std::max(0.0f, showing_->remaining - seconds);
    // Watched to the end: it closes by itself (a skip outcome reports it skipped all the same).
    if (showing_->remaining <= 0)
        finish(outcome_ == AdOutcome::Skip ? ShowCompletion::Skipped : ShowCompletion::Completed);
}

void SimulatedAdService::loadBanner(const std::string&, BannerCallbacks callbacks) {
    later(
        callbacks.owner,
        [this, callbacks] {
            bool ok = initialized_ && online() && outcome_ != AdOutcome::NoFill;
            if (ok) {
                bannerLoaded_ = true;
                if (callbacks.loaded) callbacks.loaded();
            } else if (callbacks.error) {
                callbacks.error("no simulated banner to show");
            }
        },
        answerDelay());
}

void SimulatedAdService::showBanner(const std::string&, BannerCallbacks callbacks) {
    // Without a loaded banner nothing is shown and no callback is queued.
    bannerShown_ = bannerLoaded_;
    if (bannerShown_ && callbacks.shown) later(callbacks.owner, callbacks.shown, 0);
}

void SimulatedAdService::forget(const void* listener) {
    for (Pending& p : pending_) {
        // The entry stays queued with its listener's part emptied, so the own part still runs when
        // due.
        if (p.listener == listener) p.run = nullptr;
    }
    if (showing_ && showing_->listener == listener) showing_->listener = nullptr;
}

NextChange SimulatedAdService::nextChange() const {
    if (showing_) return NextChange::now();
    NextChange next = NextChange::onInput();
    // An answer due at 0.3 with the clock at 0.1 asks for a wake-up in 0.2 s; with nothing
    // waiting, only input matters.
    for (const Pending& p : pending_) next = soonest(next, NextChange::after(p.due - time_));
    return next;
}

void SimulatedAdService::deliverPending() {
    if (pending_.empty()) return;
    std::vector<Pending> due;
    std::vector<Pending> waiting;
    // The small tolerance keeps rounding in the summed times from holding back an answer that is
    // due now.
    for (Pending& p : pending_) (p.due <= time_ + 1e-9 ? due : waiting).push_back(std::move(p));
    // Must come before the callbacks run: they may add to pending_, which would upset a loop still
    // walking it.
    pending_ = std::move(waiting);
    // In the order they were asked for; a callback may ask for more, which waits its turn.
    for (Pending& p : due) {
        if (p.own) p.own();
        if (p.run) p.run();
    }
}

}  // namespace jl::sdl

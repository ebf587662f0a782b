// The window's simulated ad service: answers after game time, the overlay's close, and the
// network going while an ad plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Device.h"
#include "sdl/SimulatedAds.h"

namespace jl::sdl {
namespace {

// Drives the simulated ad service through initialise, load and show in frames of game time and
// checks which callbacks arrive and in what order. One Listener takes all three callback roles and
// appends a word per answer to a single list, so a test can compare the whole exchange at once and
// a missing, extra or misplaced answer shows. Answers need frames to pass, so the tests call run
// after a request before they rely on its result.
struct Listener : AdInitListener, AdLoadListener, AdShowListener {
    std::vector<std::string> heard;
    void onInitializationComplete() override { heard.push_back("init"); }
    void onInitializationFailed(const std::string&, const std::string&) override {
        heard.push_back("init failed");
    }
    void onAdLoaded(const std::string&) override { heard.push_back("loaded"); }
    void onAdFailedToLoad(const std::string&, const std::string&, const std::string&) override {
        heard.push_back("load failed");
    }
    void onShowStart(const std::string&) override { heard.push_back("start"); }
    void onShowClick(const std::string&) override {}
    void onShowFailure(const std::string&, const std::string&, const std::string&) override {
        heard.push_back("show failed");
    }
    void onShowComplete(const std::string&, ShowCompletion state) override {
        // Any state other than Completed is recorded as skipped.
        heard.push_back(state == ShowCompletion::Completed ? "completed" : "skipped");
    }
};

// Runs the service for a number of seconds of game time in frames of 1/60 s.
void run(SimulatedAdService& ads, float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame: 0.05 s gives 3.5, cut to 3 frames.
    // Without it, a product just under a whole number would lose a frame.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
        ads.advance(1.0f / 60);
        ads.deliverPending();
    }
}

TEST(SimulatedAds, EachOutcomeFromInitialiseToTheEndOfTheAd) {
    struct Case {
        AdOutcome outcome;
        bool closeEarly;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {AdOutcome::Fill, false, {"init", "loaded", "start", "completed"}},
        {AdOutcome::Fill, true, {"init", "loaded", "start", "skipped"}},
        {AdOutcome::Slow, false, {"init", "loaded", "start", "completed"}},
        {AdOutcome::Skip, false, {"init", "loaded", "start", "skipped"}},
        {AdOutcome::FailShow, false, {"init", "loaded", "show failed"}},
        {AdOutcome::NoFill, false, {"init", "load failed", "show failed"}},
        {AdOutcome::FailInit, false, {"init failed", "load failed", "show failed"}},
    };
    for (const Case& c : cases) {
        // closeEarly adds 1 to the number, which tells the two Fill rows apart in a failure
        // message.
        SCOPED_TRACE(static_cast<int>(c.outcome) * 10 + c.closeEarly);
        HeadlessDevice device;
        SimulatedAdService ads(device, c.outcome);
        Listener l;
        ads.initialize("game", false, &l);
        ads.deliverPending();
        EXPECT_TRUE(l.heard.empty());  // nothing answers at once
        // The wait is taken from the service, so it follows the delay in force for this outcome.
        // The extra 0.05 s is about three frames of margin against rounding.
        run(ads, ads.answerDelay() + 0.05f);
        ads.load("Rewarded_Android", &l);
        run(ads, ads.answerDelay() + 0.05f);
        // Show is called even when the load or the initialisation failed, since those rows expect
        // a show failure as the last answer.
        ads.show("Rewarded_Android", &l);
        run(ads, c.closeEarly ? 1.0f : 0.1f);
        if (c.closeEarly) ads.closeAd();
        // Long enough for an ad to play out. After an early close it also proves that no
        // "completed" follows the "skipped", because the whole list is compared.
        run(ads, SimulatedAdService::kAdLength + ads.answerDelay());
        EXPECT_EQ(l.heard, c.heard);
        EXPECT_FALSE(ads.showing());
    }
}

TEST(SimulatedAds, TheNetworkGoingDuringAnAdFailsTheShow) {
    HeadlessDevice device;
    SimulatedAdService ads(device, AdOutcome::Fill);
    Listener l;
    ads.initialize("game", false, &l);
    run(ads, 1);
    ads.load("Interstitial_Android", &l);
    run(ads, 1);
    ads.show("Interstitial_Android", &l);
    run(ads, 1);
    ASSERT_TRUE(ads.showing());
    device.network = Reachability::NotReachable;
    // Three frames are far too few to be the ad's normal end, so the failure comes from the
    // network change.
    run(ads, 0.05f);
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(l.heard.back(), "show failed");
}

TEST(SimulatedAds, AForgottenListenerHearsNothingMore) {
    HeadlessDevice device;
    SimulatedAdService ads(device, AdOutcome::Fill);
    Listener l;
    ads.initialize("game", false, &l);
    // Listener converts to three different base pointers; the cast names the role being forgotten.
    ads.forget(static_cast<AdInitListener*>(&l));
    run(ads, 1);
    EXPECT_TRUE(l.heard.empty());
    // Forgetting drops only the callback; the initialisation itself still finishes.
    EXPECT_TRUE(ads.isInitialized());
}

}  // namespace
}  // namespace jl::sdl

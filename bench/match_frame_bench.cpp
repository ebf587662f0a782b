// One per-frame step of a running match: a sequence animation playing while a chip and a card
// are in flight.
#include <benchmark/benchmark.h>

#include "app/ScreenHost.h"
#include "screens/Screens.h"
#include "state/StoredKeys.h"
#include "game/PlayerScript.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Mid-match: a line of the computer's chips being animated, the computer's chip and card flying.
void startEffects(jl::ScreenHost& host) {
    jl::PlayerScript& s = *host.findComponent<jl::PlayerScript>();
    for (int cell : {20, 21, 22, 23, 24}) s.setupChip(cell, "player2", "R");
    for (int cell = 50; cell < 60; cell += 2) s.setupChip(cell, "player1", "R");
    s.seqAnimation(jl::rules::Player::Two, 20, 5, 1, jl::kNone, 0, 0);
    s.setupChip(77, "player2", "R");
    s.animCOIN_MAIN = host.scene()->find("coin_77");
    s.animCOIN_MAIN.moveTo({0, 56, 0});
    s.animCOIN_TARGET = host.scene()->find("91");
    s.state.coinAnimationOn = true;
    s.state.currentPlayer = jl::rules::Player::Two;
    s.cardAnimation("fk");
}

void BM_MatchFrameWithSequenceAnimation(benchmark::State& state) {
    jl::HeadlessPlatform platform(3);
    platform.store->setString(jl::keys::kSingleOpponent, "2");
    jl::ScreenHost host(platform.services);
    jl::registerScreens(host);
    host.open("MainGame");
    auto* script = host.findComponent<jl::PlayerScript>();
    startEffects(host);
    for (auto _ : state) {
        host.frame(kFrame);
        if (!script->state.seqTimer.running) {
            state.PauseTiming();
            host.open("MainGame");
            script = host.findComponent<jl::PlayerScript>();
            startEffects(host);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MatchFrameWithSequenceAnimation);

}  // namespace

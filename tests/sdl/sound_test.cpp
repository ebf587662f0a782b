// Synthesized sound: every clip as long as the table says, the mixer's voices, the game-time
// playing state, and silence that changes nothing but what is heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SdlTestSupport.h"
#include "platform/Log.h"
#include "sdl/SdlSound.h"
#include "sdl/Synth.h"

namespace jl::sdl {
namespace {

TEST(Synth, EveryClipHasExactlyItsListedLengthAndIsAudible) {
    for (int rate : {44100, 48000}) {
        for (const ClipInfo& clip : kClips) {
            std::vector<float> samples = synthesizeClip(clip.name, rate);
            EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::lround(clip.length * rate)))
                << clip.name;
            float peak = 0;
            for (float s : samples) peak = std::max(peak, std::abs(s));
            EXPECT_GT(peak, 0.1f) << clip.name;
            EXPECT_LE(peak, 1.0f) << clip.name;
            EXPECT_LT(std::abs(samples.back()), 0.01f) << clip.name << " ends with a click";
        }
    }
    EXPECT_TRUE(synthesizeClip("fanfare", 48000).empty());
}

class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override { test::useDummyDrivers(); }
    MemoryLog log_;
};

TEST_F(SoundTest, PlayingFollowsGameTimeWithOrWithoutADevice) {
    for (bool device : {false, true}) {
        SdlSound sound(log_);
        if (device) {
            EXPECT_TRUE(sound.openDevice()) << (log_.lines.empty() ? "" : log_.lines.back());
        }
        sound.play(7, "chip", 1);
        EXPECT_TRUE(sound.isPlaying(7));
        sound.advance(0.1f);
        EXPECT_TRUE(sound.isPlaying(7));
        sound.advance(0.06f);  // past the chip's 0.15 s
        EXPECT_FALSE(sound.isPlaying(7));
        EXPECT_FLOAT_EQ(sound.playOnce("sequence", 1), 1.2f);
        EXPECT_FLOAT_EQ(sound.clipLength("win"), 1.6f);
        EXPECT_EQ(sound.clipLength("nothing"), 0);
        sound.play(8, "win", 1);
        sound.stop(8);
        EXPECT_FALSE(sound.isPlaying(8));
        sound.play(9, "nothing", 1);
        EXPECT_FALSE(sound.isPlaying(9));
    }
}

TEST_F(SoundTest, WithoutADeviceOpeningFailsQuietlyWithOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlSound sound(log_);
    EXPECT_FALSE(sound.openDevice());
    EXPECT_FALSE(sound.hasDevice());
    EXPECT_EQ(log_.lines.size(), 1u);
    sound.play(1, "tap", 1);
    sound.advance(1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST_F(SoundTest, TheMixerAddsVoicesScalesByVolumeAndASourceReplacesItsClip) {
    SdlSound sound(log_);
    ASSERT_TRUE(sound.openDevice());
    sound.pauseDevice(true);  // the test mixes by hand
    const std::vector<float>& win = *sound.clipSamples("win");
    std::vector<float> out(256);
    sound.play(1, "win", 0.5f);
    sound.play(1, "win", 0.5f);  // the same source: still one voice
    EXPECT_EQ(sound.activeVoices(), 1);
    sound.mixInto(out.data(), 256);
    for (int i = 0; i < 256; ++i) EXPECT_NEAR(out[i], win[i] * 0.5f, 1e-6f);
    sound.playOnce("win", 1);
    EXPECT_EQ(sound.activeVoices(), 2);
    sound.setVolume(0);  // --mute
    sound.mixInto(out.data(), 256);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0; }));
    // Sixteen voices at most: more one-off clips take the place of the one nearest its end.
    for (int i = 0; i < 20; ++i) sound.playOnce("tap", 1);
    EXPECT_EQ(sound.activeVoices(), 16);
    // Voices end with their clips.
    std::vector<float> tail(48000 * 2);
    sound.mixInto(tail.data(), static_cast<int>(tail.size()));
    EXPECT_EQ(sound.activeVoices(), 0);
}

}  // namespace
}  // namespace jl::sdl

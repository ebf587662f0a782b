// Recipes for the clips: tones, sweeps and noise under simple envelopes.
#include "sdl/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/Sound.h"

namespace jl::sdl {

namespace {

// Clips are computed from nothing but arithmetic. synthesizeClip() looks up a clip's length and
// recipe, makes a silent buffer and lets the recipe fill it through a Writer, whose voices add to
// what is already there and so can overlap. Samples past the buffer's end are dropped. The
// finished mix is faded out and then limited. Every Writer starts its noise from the same seed, so
// a clip comes out the same each time.
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// A clip being written: adds voices into the sample buffer.
class Writer {
  public:
    Writer(std::vector<float>& out, int rate) : out_(out), rate_(static_cast<float>(rate)) {}

    float seconds() const { return out_.size() / rate_; }

    // A tone from start for length seconds: frequency glides from f0 to f1, decays at `decay`
    // per second after a short attack; `bright` adds the second and third harmonics.
    void tone(float start, float length, float f0, float f1, float gain, float decay,
              float bright = 0) {
        // The phase is summed sample by sample because the frequency glides: taking the sine of
        // frequency times time would sweep too far, ending near 2 * f1 - f0 instead of f1.
        float phase = 0;
        int first = static_cast<int>(start * rate_), count = static_cast<int>(length * rate_);
        for (int i = 0; i < count && first + i < static_cast<int>(out_.size()); ++i) {
            float t = i / rate_, p = t / length;
            float f = f0 + (f1 - f0) * p;
            phase += kTwoPi * f / rate_;
            // Three factors: a 4 ms rise, the decay, and a 10 ms fall at the voice's end. The
            // ramps avoid clicks. With a decay of 40, the level after 0.1 s is exp(-4), about 2%.
            float envelope = std::min(1.0f, t / 0.004f) * std::exp(-decay * t) *
                             std::min(1.0f, (length - t) / 0.01f);
            float wave = std::sin(phase) +
                         bright * (0.5f * std::sin(2 * phase) + 0.25f * std::sin(3 * phase));
            out_[first + i] += gain * envelope * wave;
        }
    }

    // Noise, optionally smoothed (a one-pole low-pass whose cut-off glides from c0 to c1, 0..1).
    void noise(float start, float length, float gain, float decay, float c0, float c1) {
        int first = static_cast<int>(start * rate_), count = static_cast<int>(length * rate_);
        float low = 0;
        for (int i = 0; i < count && first + i < static_cast<int>(out_.size()); ++i) {
            float t = i / rate_, p = t / length;
            seed_ = seed_ * 1664525u + 1013904223u;
            // The upper 24 bits, scaled to -1 up to just under 1; the low bits of such a generator
            // repeat after short cycles.
            float white = static_cast<float>(seed_ >> 8) / 8388608.0f - 1.0f;
            // A coefficient of 1 passes the noise unchanged; near 0 the value only creeps towards
            // each new sample, which dulls the sound.
            low += (c0 + (c1 - c0) * p) * (white - low);
            float envelope = std::min(1.0f, t / 0.003f) * std::exp(-decay * t) *
                             std::min(1.0f, (length - t) / 0.01f);
            out_[first + i] += gain * envelope * low;
        }
    }

    // A swell: noise that rises and falls, for whooshes.
    void swell(float start, float length, float gain, float c0, float c1) {
        int first = static_cast<int>(start * rate_), count = static_cast<int>(length * rate_);
        float low = 0, band = 0;
        for (int i = 0; i < count && first + i < static_cast<int>(out_.size()); ++i) {
            float p = static_cast<float>(i) / count;
            seed_ = seed_ * 1664525u + 1013904223u;
            float white = static_cast<float>(seed_ >> 8) / 8388608.0f - 1.0f;
            float cut = c0 + (c1 - c0) * p;
            low += cut * (white - low);
            band += cut * (low - band);
            // Subtracting the twice-smoothed signal from the once-smoothed one removes the lowest
            // frequencies and leaves a band. The sine is 0 at both ends and 1 half way, so no
            // separate ramps are needed.
            out_[first + i] += gain * std::sin(std::numbers::pi_v<float> * p) * (low - band) * 3;
        }
    }

  private:
    std::vector<float>& out_;
    float rate_;
    std::uint32_t seed_ = 12345;
};

void tap(Writer& w) {
    w.tone(0, 0.12f, 1400, 900, 0.5f, 40);
    w.noise(0, 0.02f, 0.25f, 150, 0.6f, 0.3f);
}

void card(Writer& w) {
    w.noise(0, 0.18f, 0.6f, 14, 0.5f, 0.12f);
    w.tone(0, 0.08f, 220, 140, 0.25f, 30);
}

void chip(Writer& w) {
    w.tone(0, 0.15f, 2300, 2250, 0.3f, 45);
    w.tone(0, 0.15f, 3400, 3350, 0.15f, 60);
    w.tone(0, 0.12f, 650, 500, 0.35f, 35);
    w.noise(0, 0.015f, 0.3f, 200, 0.8f, 0.5f);
}

void sequence(Writer& w) {
    // Each note starts 0.16 s after the one before and is shorter by as much, so all four ring
    // until 1.2 s: the last starts at 0.48 s and lasts 0.72 s.
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i)
        w.tone(i * 0.16f, 1.2f - i * 0.16f, notes[i], notes[i], 0.28f, 3.0f, 0.6f);
    w.tone(0.64f, 0.56f, 1568, 1568, 0.08f, 5, 0);
}

void countdown(Writer& w) {
    w.tone(0, 0.16f, 880, 880, 0.4f, 6, 0.3f);
    w.tone(0.3f, 0.16f, 880, 880, 0.4f, 6, 0.3f);
}

void jack(Writer& w) {
    w.tone(0, 0.7f, 1300, 320, 0.3f, 2.5f, 0.4f);
    for (int i = 0; i < 6; ++i)
        w.tone(0.05f + i * 0.1f, 0.2f, 2400 - i * 200, 2400 - i * 200, 0.07f, 18);
}

void win(Writer& w) {
    w.tone(0.0f, 0.2f, 392, 392, 0.25f, 4, 0.8f);
    w.tone(0.18f, 0.2f, 523.25f, 523.25f, 0.25f, 4, 0.8f);
    w.tone(0.36f, 0.2f, 659.25f, 659.25f, 0.25f, 4, 0.8f);
    for (float f : {523.25f, 659.25f, 783.99f}) w.tone(0.54f, 1.06f, f, f, 0.16f, 1.8f, 0.7f);
}

void loss(Writer& w) {
    const float notes[] = {392, 369.99f, 349.23f, 329.63f};
    // Notes last 0.32 s but start 0.3 s apart, so each overlaps the next by 0.02 s and leaves no
    // gap.
    for (int i = 0; i < 3; ++i) w.tone(i * 0.3f, 0.32f, notes[i], notes[i], 0.25f, 2.5f, 0.5f);
    w.tone(0.9f, 0.5f, notes[3], notes[3] * 0.97f, 0.25f, 3.0f, 0.5f);
}

void coins(Writer& w) {
    const float times[] = {0.0f, 0.09f, 0.16f, 0.27f, 0.35f, 0.46f, 0.55f, 0.63f};
    for (int i = 0; i < 8; ++i) {
        // The remainder scatters the pitches without a random source: 2000, 2337, 2674, then 2111
        // as 1011 wraps past 900.
        float f = 2000.0f + (i * 337 % 900);
        w.tone(times[i], 0.25f, f, f, 0.14f, 14);
        w.tone(times[i], 0.2f, f * 1.5f, f * 1.5f, 0.06f, 20);
    }
}

void removal(Writer& w) {
    w.noise(0, 0.35f, 0.9f, 9, 0.7f, 0.05f);
    w.tone(0, 0.3f, 180, 60, 0.4f, 8);
}

void whoosh(Writer& w) {
    w.swell(0, 0.3f, 0.9f, 0.05f, 0.35f);
}

struct Recipe {
    std::string_view name;
    void (*write)(Writer&);
};

constexpr Recipe kRecipes[] = {
    {"tap", tap},           {"card", card},           {"chip", chip},
    {"sequence", sequence}, {"countdown", countdown}, {"jack", jack},
    {"win", win},           {"loss", loss},           {"coins", coins},
    {"removal", removal},   {"whoosh", whoosh},
};

}  // namespace

std::vector<float> synthesizeClip(std::string_view clip, int sampleRate) {
    float length = knownClipLength(clip);
    const Recipe* recipe = nullptr;
    for (const Recipe& r : kRecipes) {
        if (r.name == clip) recipe = &r;
    }
    // A clip needs both a positive length from the clip table and a recipe above; a name found in
    // only one of them gives an empty result.
    if (length <= 0 || !recipe || sampleRate <= 0) return {};
    std::vector<float> samples(static_cast<std::size_t>(std::lround(length * sampleRate)), 0.0f);
    Writer writer(samples, sampleRate);
    recipe->write(writer);
    // A short fade at the very end, and a soft limit so layered voices never clip.
    std::size_t fade = std::min<std::size_t>(samples.size(), sampleRate / 200);
    // Counts back from the last sample, which becomes exactly 0. The fade is 5 ms, 220 samples at
    // 44100, or the whole clip if that is shorter.
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    // Quiet samples barely change (0.1 gives 0.0997), while a sum of 1.5 comes down to about
    // 0.905.
    for (float& s : samples) s = std::tanh(s);
    return samples;
}

}  // namespace jl::sdl

// The game's sound clips, synthesized: each exactly as long as the clip table says.
#pragma once

#include <string_view>
#include <vector>

namespace jl::sdl {

// Mono samples in -1..1 at the sample rate; round(length x rate) of them; empty for an unknown
// clip.
std::vector<float> synthesizeClip(std::string_view clip, int sampleRate);

}  // namespace jl::sdl

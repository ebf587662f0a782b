// The layout of opponent matching, "RandomPlayer".
#pragma once

namespace jl {

class Scene;

void buildRandomPlayer(Scene& scene);

}  // namespace jl

// The level selection screen's layout.
#pragma once

namespace jl {

class Scene;

void buildLevelSelection(Scene& scene);

}  // namespace jl

// The scene of the level match screen "LevelGame".
#pragma once

namespace jl {

class Scene;

// The standard match's objects, the goal popup with its illustrations, and the complete and
// failure panels. Panels start hidden.
void buildLevelGame(Scene& scene);

}  // namespace jl

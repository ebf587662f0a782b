// The scene of the standard match screen "MainGame".
#pragma once

namespace jl {

class Scene;

// Every object the match controllers name, with their names, tags, parents, pictures, texts,
// sounds and animations. Templates and panels start hidden.
void buildMainGame(Scene& scene);

}  // namespace jl

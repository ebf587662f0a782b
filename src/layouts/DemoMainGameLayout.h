// The scene of the tutorial screen "DemoMainGame".
#pragma once

namespace jl {

class Scene;

// The match screen's objects and the tutorial's pointers and introduction panels; the
// tutorial's objects start hidden.
void buildDemoMainGame(Scene& scene);

}  // namespace jl

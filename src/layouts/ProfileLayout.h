// The profile screen's layout.
#pragma once

namespace jl {

class Scene;

void buildProfile(Scene& scene);

}  // namespace jl

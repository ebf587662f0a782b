// The chip store's layout.
#pragma once

namespace jl {

class Scene;

void buildStore(Scene& scene);

}  // namespace jl

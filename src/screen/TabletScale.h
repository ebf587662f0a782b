// The tablet scale rule: on an iPad the interface is scaled between width and height.
#pragma once

#include <string_view>

#include "platform/Scene.h"

namespace jl {

// Width-or-height match factor for tablets (0 scales by the screen's width, 1 by its height).
inline constexpr float kTabletCanvasMatch = 0.38f;

bool isTabletModel(std::string_view modelName);

// Sets the canvas root's match factor to the tablet value when the model name contains "iPad";
// other devices keep the layout's factor. Returns whether it applied.
bool applyTabletScale(std::string_view modelName, ObjectHandle canvasRoot);

}  // namespace jl

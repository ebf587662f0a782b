// The tablet scale rule.
#include "screen/TabletScale.h"

namespace jl {

bool isTabletModel(std::string_view modelName) {
    // The match is case-sensitive and may lie anywhere in the name, so `iPad13,4` counts and an
    // empty name does not.
    return modelName.find("iPad") != std::string_view::npos;
}

bool applyTabletScale(std::string_view modelName, ObjectHandle canvasRoot) {
    if (!isTabletModel(modelName)) return false;
    if (SceneObject* root = canvasRoot.get()) root->canvasMatch = kTabletCanvasMatch;
    return true;
}

}  // namespace jl

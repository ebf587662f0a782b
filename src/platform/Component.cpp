// Binding a component's fields to the objects its screen's layout placed.
#include "platform/Component.h"

namespace jl {

ObjectHandle Component::bind(std::string_view name) const {
    ObjectHandle found = context_.scene.find(name);
    if (!found)
        context_.scene.logOnce("bind:" + std::string(name),
                               "the screen has no object named " + std::string(name));
    return found;
}

}  // namespace jl

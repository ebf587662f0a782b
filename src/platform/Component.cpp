// Binding a component's fields to the objects its screen's layout placed, and the delayed
// screen change after a click.
#include "platform/Component.h"

namespace jl {

ObjectHandle Component::bind(std::string_view name) const {
    ObjectHandle found = context_.scene.find(name);
    if (!found)
        context_.scene.logOnce("bind:" + std::string(name),
                               "the screen has no object named " + std::string(name));
    return found;
}

void Component::delayedLoadAfterClick(const std::string& id, bool soundOn,
                                      ObjectHandle clickSound) const {
    std::string clip = "tap";
    if (const SceneObject* source = clickSound.get(); source && source->sound)
        clip = source->sound->clip;
    context_.screens.delayedLoad(id, soundOn, clip);
}

}  // namespace jl

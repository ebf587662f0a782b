// The screen host.
#include "app/ScreenHost.h"

#include "platform/AdService.h"
#include "platform/Log.h"
#include "platform/Sound.h"

namespace jl {

namespace {

// A component hears the ad service through whichever listener it is; each of those is its own
// address, so every one of them is forgotten.
void forgetListeners(AdService& ads, Component* component) {
    ads.forget(component);
    if (auto* init = dynamic_cast<AdInitListener*>(component)) ads.forget(init);
    if (auto* load = dynamic_cast<AdLoadListener*>(component)) ads.forget(load);
    if (auto* show = dynamic_cast<AdShowListener*>(component)) ads.forget(show);
}

}  // namespace

ScreenHost::ScreenHost(Platform& platform) : platform_(platform) {}

ScreenHost::~ScreenHost() {
    for (const auto& component : components_) forgetListeners(platform_.ads, component.get());
}

void ScreenHost::registerScreen(const std::string& id, ScreenDefinition definition) {
    registry_[id] = std::move(definition);
}

std::vector<std::string> ScreenHost::screenIds() const {
    std::vector<std::string> ids;
    for (const auto& entry : registry_) ids.push_back(entry.first);
    return ids;
}

void ScreenHost::open(const std::string& id) {
    auto it = registry_.find(id);
    if (it == registry_.end()) {
        platform_.log.write("no screen is called " + id);
        return;
    }
    for (const auto& component : components_) forgetListeners(platform_.ads, component.get());
    updating_.clear();
    components_.clear();
    context_.reset();
    scene_ = std::make_unique<Scene>(&platform_.sound, &platform_.log, ++sceneSerial_);
    context_ =
        std::make_unique<ScreenContext>(ScreenContext{*scene_, platform_, *this, components_, id});
    current_ = id;
    updated_ = false;
    requested_.reset();
    delayed_.reset();
    it->second.layout(*scene_);
    for (const ComponentFactory& make : it->second.components)
        components_.push_back(make(*context_));
    for (const auto& component : components_) updating_.push_back(component.get());
    updatingPruned_ = false;
    for (const auto& component : components_) component->created();
    for (const auto& component : components_) component->start();
    if (onScreenOpened) onScreenOpened(id);
}

void ScreenHost::requestScreen(const std::string& id) {
    if (!requested_) requested_ = id;
}

void ScreenHost::delayedLoad(const std::string& id, bool soundOn, const std::string& clickClip) {
    if (delayed_ || requested_) return;
    if (!soundOn) {
        requestScreen(id);
        return;
    }
    delayed_ = id;
    // The click starts now (in an update the frame's time has already passed), so the wait
    // is measured from now, not from the start of the frame that asked.
    delayedUntil_ = clock_.time() + platform_.sound.playOnce(clickClip, 1.0f);
}

void ScreenHost::frame(float deltaTime) {
    lastFrame_ = clock_.next(deltaTime);
    run(deltaTime);
}

void ScreenHost::frameAfterRest(float seconds) {
    const float ordinary = clock_.smoothed();
    lastFrame_ = clock_.afterRest(seconds);
    run(ordinary);
}

NextChange ScreenHost::nextChange() const {
    // A screen just opened has not run its first update yet.
    if (requested_ || !updated_) return NextChange::now();
    NextChange next = platform_.ads.nextChange();
    if (delayed_) next = soonest(next, NextChange::after(delayedUntil_ - clock_.time()));
    if (scene_) next = soonest(next, scene_->nextChange());
    for (const auto& component : components_) {
        if (next.isNow()) break;
        next = soonest(next, component->nextChange());
    }
    return next;
}

void ScreenHost::run(float moving) {
    const float deltaTime = lastFrame_.deltaTime;
    platform_.ads.deliverPending();
    platform_.sound.advance(deltaTime);
    // No update opens a screen (the change waits for the end of the frame), so the list
    // cannot change under the walk.
    for (Component* const component : updating_) component->update(lastFrame_);
    if (!updatingPruned_) {
        std::erase_if(updating_, [](const Component* component) { return !component->updates(); });
        updatingPruned_ = true;
    }
    updated_ = true;
    if (scene_) scene_->advance(moving);
    if (delayed_) {
        // A microsecond of slack absorbs the rounding of summed frame times.
        if (clock_.time() + 1e-6 >= delayedUntil_) {
            std::string id = *delayed_;
            delayed_.reset();
            requestScreen(id);
        }
    }
    if (requested_) {
        std::string id = *requested_;
        requested_.reset();
        open(id);
    }
}

bool ScreenHost::tap(ObjectHandle control) {
    if (!scene_ || control.scene() != scene_.get() || !control.isActiveInHierarchy()) return false;
    const SceneObject* object = control.get();
    if (!object || !object->isControl) return false;
    Scene* tapped = scene_.get();
    for (std::size_t i = 0; i < components_.size() && scene_.get() == tapped; ++i)
        components_[i]->tap(control);
    return true;
}

bool ScreenHost::tapByName(const std::string& name) {
    if (!scene_) return false;
    return tap(scene_->findActiveControl(name));
}

}  // namespace jl

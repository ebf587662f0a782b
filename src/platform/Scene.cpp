// The scene tree and its handles.
#include "platform/Scene.h"

#include <cmath>

#include <algorithm>

#include "platform/Log.h"

namespace jl {

// ---- Scene ----

namespace {
// About what a match screen holds once its board, chips and marks are made: room for it from
// the start spares the list the moves of every object each time it would outgrow itself.
constexpr std::size_t kRoomForObjects = 1024;
}  // namespace

// The lists are only given room, but the name table gets real slots at once: nameSlot takes its
// mask from the table's size and needs a free slot to stop at. 2 * 1024 makes 2048 slots, a power
// of two, as the mask requires.
Scene::Scene(Sound* sound, Log* log, std::uint32_t serial)
    : sound_(sound), log_(log), serial_(serial) {
    objects_.reserve(kRoomForObjects);
    markedMoving_.reserve(kRoomForObjects);
    nextSameName_.reserve(kRoomForObjects);
    nameSlots_.resize(2 * kRoomForObjects);
}

// Open addressing with linear steps: the search starts at the low bits of the hash and wraps at
// the end. It ends because indexName keeps at least half the slots free. The stored hash is
// compared first, so the text is read only when the hashes agree.
std::size_t Scene::nameSlot(std::string_view name, std::uint64_t hash) const {
    const std::size_t mask = nameSlots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const NameSlot& slot = nameSlots_[i];
        if (slot.first == kNoObject || (slot.hash == hash && objects_[slot.first].name == name))
            return i;
    }
}

// Must run once per object, in creation order, because nextSameName_ grows by one entry here and
// is read by object index. Destroyed objects stay in their chain, so the lookups skip them as they
// go.
void Scene::indexName(std::uint32_t index) {
    const std::string& name = objects_[index].name;
    const std::uint64_t hash = nameHash(name);
    NameSlot& slot = nameSlots_[nameSlot(name, hash)];
    nextSameName_.push_back(kNoObject);
    // A known name only lengthens its chain at the tail, which keeps creation order. It takes no
    // slot, so namesUsed_ counts different names, not objects.
    if (slot.first != kNoObject) {
        nextSameName_[slot.last] = index;
        slot.last = index;
        return;
    }
    slot = {index, index, hash};
    // With 2048 slots the 1024th name still fits (2048 <= 2048); the 1025th gives 2050 and the
    // table grows to 4096.
    if (2 * ++namesUsed_ <= nameSlots_.size()) return;
    // Half full: twice the slots, every name in its new place.
    std::vector<NameSlot> old(2 * nameSlots_.size());
    old.swap(nameSlots_);
    const std::size_t mask = nameSlots_.size() - 1;
    // The names kept are all different, so each needs just the first free slot from its stored
    // hash, without comparing text.
    for (const NameSlot& kept : old) {
        if (kept.first == kNoObject) continue;
        std::size_t i = kept.hash & mask;
        while (nameSlots_[i].first != kNoObject) i = (i + 1) & mask;
        nameSlots_[i] = kept;
    }
}

// A parent that is gone, unbound or of another scene is dropped and the object becomes a root. An
// id means something only within its own scene, so another scene's index would pick an unrelated
// object here.
ObjectHandle Scene::add(SceneObject&& object, ObjectHandle parent) {
    const ObjectId parentId = parent.valid() && parent.scene() == this ? parent.id() : ObjectId{};
    objects_.push_back(std::move(object));
    return settleLast(parentId);
}

// Shared end of add and copy, called right after the object was pushed at the back. The parent and
// child links, the name index and the moving mark are all made here, so the side lists stay as
// long as objects_.
ObjectHandle Scene::settleLast(ObjectId parentId) {
    ObjectId id{static_cast<std::uint32_t>(objects_.size() - 1)};
    settled_ = id.index + 1;
    SceneObject& object = objects_.back();
    object.parent = parentId;
    // A copied template brings its own child ids along; kept, they would make two parents claim
    // the same children.
    object.children.clear();
    object.destroyed = false;
    // The first autoplay animation wins, since playingAnimation is no longer empty after it. One
    // that was already playing when the object was handed in is left to run.
    for (const AnimationSpec& animation : object.animations) {
        if (animation.autoplay && object.playingAnimation.empty()) {
            startAnimation(object, animation.name);
        }
    }
    indexName(id.index);
    // The entry has to exist before markMoving is called, which ignores an index beyond the end of
    // this list.
    markedMoving_.push_back(0);
    if (!object.playingAnimation.empty() || object.particlesPlaying || object.falling)
        markMoving(id);
    if (!parentId.isNone()) objects_[parentId.index].children.push_back(id);
    ++live_;
    return ObjectHandle(this, id);
}

ObjectHandle Scene::copy(ObjectHandle original, ObjectHandle parent, std::string_view name,
                         Vec3 position) {
    // A missing template makes nothing and returns an unbound handle, on which later operations do
    // nothing and log nothing. The one log line comes from here.
    if (!original.get()) {
        logOnce("copy:" + std::string(name),
                "cannot copy a missing template into " + std::string(name));
        return {};
    }
    // The name may lie in an object of this scene: it is taken before the list can grow.
    std::string newName(name);
    const ObjectId parentId = parent.valid() && parent.scene() == this ? parent.id() : ObjectId{};
    // The template is copied straight into the list, so the list grows first if it must.
    if (objects_.size() == objects_.capacity()) objects_.reserve(objects_.capacity() * 2 + 1);
    // The template is looked up again by its id after the list may have grown; a pointer taken
    // earlier could point into the old storage.
    objects_.push_back(*original.get());
    SceneObject& clone = objects_.back();
    // Taken by value, because settleLast empties the clone's list and the copies below can move
    // all objects. Being taken before the clone is linked, it also keeps a clone placed under its
    // own template from being copied again.
    const std::vector<ObjectId> children = clone.children;
    // Positions are absolute, so the whole tree shifts by one offset, which must be computed
    // before the clone's position is overwritten. A template at x 10 copied to x 30 gives 20, and
    // its child at x 12 lands at x 32.
    const Vec3 offset = position - clone.position;
    clone.name = std::move(newName);
    clone.position = position;
    // A template caught in mid-fall gives a copy that stays where it was put. Its running
    // animation and particles do carry over.
    clone.falling = false;
    ObjectHandle made = settleLast(parentId);
    for (ObjectId child : children) {
        // Fetched anew on each turn, since the copy made on the turn before may have moved the
        // objects.
        const SceneObject* c = get(child);
        if (!c) continue;
        copy(handle(child), made, c->name, c->position + offset);
    }
    return made;
}

ObjectHandle Scene::find(std::string_view name) {
    // The chain runs in creation order, so the first one not destroyed is the answer.
    for (std::uint32_t index = firstNamed(name); index != kNoObject; index = nextSameName_[index]) {
        if (!objects_[index].destroyed) return ObjectHandle(this, ObjectId{index});
    }
    return {};
}

ObjectId Scene::firstActive(std::string_view name) const {
    for (std::uint32_t index = firstNamed(name); index != kNoObject; index = nextSameName_[index]) {
        if (!objects_[index].destroyed && isActiveInHierarchy(ObjectId{index}))
            return ObjectId{index};
    }
    return {};
}

ObjectHandle Scene::findActive(std::string_view name) {
    const ObjectId id = firstActive(name);
    return id.isNone() ? ObjectHandle{} : ObjectHandle(this, id);
}

ObjectHandle Scene::findActiveControl(std::string_view name) {
    // The name index finds the candidates; only when several active controls share the name
    // does the walk in drawing order decide (the last one drawn, the one on top, wins).
    int active = 0;
    // Overwritten by each match, so it is meaningful only when the count ends at exactly one.
    ObjectId only;
    for (std::uint32_t index = firstNamed(name); index != kNoObject; index = nextSameName_[index]) {
        const SceneObject& object = objects_[index];
        if (object.destroyed || !object.isControl || !isActiveInHierarchy(ObjectId{index}))
            continue;
        ++active;
        only = ObjectId{index};
    }
    if (active == 0) return {};
    if (active == 1) return ObjectHandle(this, only);
    ObjectHandle found;
    // Later visits overwrite earlier ones, which leaves the last match in drawing order.
    forEachInOrder([&](ObjectId id, const SceneObject& object) {
        if (object.isControl && object.name == name && isActiveInHierarchy(id))
            found = ObjectHandle(this, id);
    });
    return found;
}

// Tags have no index: this scans every object ever created, so it costs more than a lookup by
// name. Hidden objects are included, in creation order.
std::vector<ObjectHandle> Scene::findByTag(std::string_view tag) {
    std::vector<ObjectHandle> found;
    for (std::uint32_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i].destroyed && objects_[i].tag == tag) found.emplace_back(this, ObjectId{i});
    }
    return found;
}

// The object is only marked: its place in objects_ is never reused, so an old handle finds it gone
// instead of reaching a newer object. Its name stays in the index and a moving entry stays until
// the next advanceMoving. A second call for the same id does nothing.
void Scene::destroy(ObjectId id) {
    SceneObject* object = get(id);
    if (!object) return;
    // The children leave with their list: none of them has a place in it to give up any more.
    const std::vector<ObjectId> children = std::move(object->children);
    object->children.clear();
    for (ObjectId child : children) destroy(child);
    object = get(id);
    object->destroyed = true;
    if (sound_ && object->sound) sound_->stop(soundSource(id));
    --live_;
    // A root's parent id is none, for which get returns null, so there is no list to leave.
    if (SceneObject* parent = get(object->parent)) {
        std::erase(parent->children, id);
    }
}

// Starts the named animation on the object from its beginning.
void Scene::startAnimation(SceneObject& object, std::string_view name) {
    // A name that matches none of the animations is still recorded, with index -1; the next
    // advanceMoving then clears it. Callers follow up with markMoving, without which a non-looping
    // animation would not advance.
    object.playingAnimation = std::string(name);
    object.animationTime = 0;
    object.playingIndex = -1;
    object.looping = false;
    object.loopStartedAt = clock_;
    for (std::size_t i = 0; i < object.animations.size(); ++i) {
        if (object.animations[i].name == name) {
            object.playingIndex = static_cast<int>(i);
            // A loop of length 0 is not treated as looping, because animationTime takes the
            // remainder by the length.
            object.looping = object.animations[i].loop && object.animations[i].length > 0;
            break;
        }
    }
}

float Scene::animationTime(const SceneObject& object) const {
    // The name is tested too because stopAnimation clears it but leaves the looping flag set.
    if (!object.looping || object.playingAnimation.empty()) return object.animationTime;
    const double length = object.animations[static_cast<std::size_t>(object.playingIndex)].length;
    // Started at 2.0 with length 2, a loop asked at clock 7.5 is 5.5 seconds on, which is 1.5 into
    // its third round.
    return static_cast<float>(std::fmod(clock_ - object.loopStartedAt, length));
}

void Scene::markMoving(ObjectId id) {
    // An object listed twice would be moved on twice in a frame.
    if (id.index >= markedMoving_.size() || markedMoving_[id.index]) return;
    markedMoving_[id.index] = 1;
    moving_.push_back(id.index);
}

void Scene::advanceMoving(float deltaTime) {
    // Each object moves on its own, so the order of the list does not matter; objects that
    // came to rest leave it.
    for (std::size_t i = 0; i < moving_.size();) {
        SceneObject& object = objects_[moving_[i]];
        const bool animating = !object.playingAnimation.empty() && !object.looping;
        // Looping animations leave the list as well, since their time is computed from the clock.
        // Clearing the mark lets markMoving list the object again later.
        if (object.destroyed || (!animating && !object.particlesPlaying && !object.falling)) {
            markedMoving_[moving_[i]] = 0;
            // The last entry fills the gap and i stays put, so that entry is examined next rather
            // than skipped.
            moving_[i] = moving_.back();
            moving_.pop_back();
            continue;
        }
        ++i;
        if (animating) {
            object.animationTime += deltaTime;
            const AnimationSpec* running =
                object.playingIndex >= 0 &&
                        static_cast<std::size_t>(object.playingIndex) < object.animations.size()
                    ? &object.animations[static_cast<std::size_t>(object.playingIndex)]
                    : nullptr;
            if (!running) {
                object.playingAnimation.clear();
            } else if (object.animationTime >= running->length) {
                if (running->loop) {
                    object.animationTime -= running->length;
                } else {
                    // Ending an animation that does not hold its end also wipes the resting look
                    // left by an earlier one.
                    object.restingAnimation = running->holdsEnd ? running->name : std::string();
                    object.playingAnimation.clear();
                }
            }
        }
        if (object.particlesPlaying) {
            object.particleTime += deltaTime;
            // Without a spec there is no duration and the particles would never stop;
            // playParticles therefore supplies one.
            if (object.particles && object.particleTime >= object.particles->duration)
                object.particlesPlaying = false;
        }
        if (object.falling) {
            // Speed is updated before position. With frames of 0.1 s a body at rest reaches -9 and
            // drops 0.9, then reaches -18 and drops 1.8 more. Nothing in this step ends a fall.
            object.velocity.y += kGravity * deltaTime;
            object.position = object.position + object.velocity * deltaTime;
        }
    }
}

NextChange Scene::nextChange() const {
    // Objects that came to rest stay listed until the next advance: each is asked.
    for (std::uint32_t index : moving_) {
        const SceneObject& object = objects_[index];
        const bool animating = !object.playingAnimation.empty() && !object.looping;
        // Hidden objects count here, because advanceMoving runs them on whether shown or not.
        if (!object.destroyed && (animating || object.particlesPlaying || object.falling))
            return NextChange::now();
    }
    // Loops and confetti are not kept on the moving list, so they are searched for among all
    // objects. The cheap flags are tested first and the parents are walked only for a candidate.
    for (std::uint32_t i = 0; i < objects_.size(); ++i) {
        const SceneObject& object = objects_[i];
        if (object.destroyed || !object.active) continue;
        const bool loops = object.looping && !object.playingAnimation.empty();
        const bool confetti = object.particles && object.particles->kind == ParticleKind::Confetti;
        if ((loops || confetti) && isActiveInHierarchy(ObjectId{i})) return NextChange::now();
    }
    return NextChange::onInput();
}

// The visitor must not add or destroy objects: the walk holds references into objects_ and into
// the child lists while it calls it.
void Scene::forEachInOrder(const std::function<void(ObjectId, const SceneObject&)>& visit) const {
    auto walk = [&](auto& self, ObjectId id) -> void {
        const SceneObject& object = objects_[id.index];
        visit(id, object);
        for (ObjectId child : object.children) self(self, child);
    };
    for (ObjectId root : roots()) walk(walk, root);
}

std::vector<ObjectId> Scene::roots() const {
    std::vector<ObjectId> found;
    for (std::uint32_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i].destroyed && objects_[i].parent.isNone()) found.push_back(ObjectId{i});
    }
    return found;
}

void Scene::logOnce(const std::string& key, std::string_view line) {
    // The key alone decides what counts as a repeat, not the line. Without a log nothing is
    // remembered.
    if (!log_ || !logged_.insert(key).second) return;
    log_->write(line);
}

// An object that becomes shown wakes up with everything shown beneath it: their autoplay
// animations restart and their play-on-show sounds play, as a panel's coin sound does when the
// panel appears. One walk does both: an animation and a sound have nothing to do with each other,
// and the animations start and the sounds play in the same order as two walks would make them.
void Scene::onShown(ObjectId id) {
    SceneObject* object = get(id);
    if (!object) return;
    for (const AnimationSpec& animation : object->animations) {
        if (animation.autoplay) {
            // Unlike settleLast, this replaces whatever is playing, so a panel shown again begins
            // its autoplay animation afresh.
            startAnimation(*object, animation.name);
            markMoving(id);
            break;
        }
    }
    if (object->active && object->sound && object->sound->playOnShow && !object->sound->muted &&
        sound_) {
        sound_->play(soundSource(id), object->sound->clip, object->sound->volume);
    }
    // Neither adds nor removes an object, so the children are walked where they lie.
    for (std::size_t i = 0; i < object->children.size(); ++i) {
        const ObjectId child = object->children[i];
        // A hidden child stops the descent: what lies beneath it wakes when that child itself is
        // shown.
        if (const SceneObject* c = get(child); c && c->active) onShown(child);
    }
}

// ---- ObjectHandle ----

void ObjectHandle::logMissing(std::string_view operation) const {
    if (!scene_) return;  // an unbound handle: the layout has no such object, said when binding
    // The key joins object and operation: "missing:12:show" is logged once, while a hide on the
    // same lost object gets a line of its own.
    scene_->logOnce("missing:" + std::to_string(id_.index) + ":" + std::string(operation),
                    "screen object " + std::to_string(id_.index) + " is gone; " +
                        std::string(operation) + " ignored");
}

// Opens a handle method: it declares `object` for the rest of the body, or logs and returns the
// fallback. Void methods leave the fallback empty, which yields a plain return.
#define JL_OBJECT_OR(operation, fallback) \
    auto* object = get();                 \
    if (!object) {                        \
        logMissing(operation);            \
        return fallback;                  \
    }

std::string ObjectHandle::name() const {
    JL_OBJECT_OR("name", std::string());
    return object->name;
}

std::string ObjectHandle::tag() const {
    JL_OBJECT_OR("tag", std::string());
    return object->tag;
}

ObjectHandle ObjectHandle::parent() const {
    JL_OBJECT_OR("parent", ObjectHandle());
    // For a root this is a handle with no id but bound to the scene. It is not valid, yet it
    // differs from a default handle, and operations on it are logged as missing.
    return ObjectHandle(scene_, object->parent);
}

void ObjectHandle::show() {
    JL_OBJECT_OR("show", );
    // Read before the flag changes, so that showing an object already visible restarts nothing.
    // Under a hidden parent only the flag is set, and the waking comes when the parent is shown.
    bool wasActive = scene_->isActiveInHierarchy(id_);
    object->active = true;
    if (!wasActive && scene_->isActiveInHierarchy(id_)) scene_->onShown(id_);
}

void ObjectHandle::hide() {
    JL_OBJECT_OR("hide", );
    // Only the flag changes: a sound goes on, and a non-looping animation, particles or a fall
    // keep advancing while hidden.
    object->active = false;
}

void ObjectHandle::setImage(std::string_view assetPath) {
    JL_OBJECT_OR("setImage", );
    object->image = std::string(assetPath);
}

std::string ObjectHandle::image() const {
    JL_OBJECT_OR("image", std::string());
    return object->image;
}

std::string ObjectHandle::imageName() const {
    JL_OBJECT_OR("imageName", std::string());
    auto slash = object->image.rfind('/');
    // "cards/red/king.png" gives "king.png", extension included; a path without a slash is
    // returned whole.
    return slash == std::string::npos ? object->image : object->image.substr(slash + 1);
}

void ObjectHandle::setTint(Color color) {
    JL_OBJECT_OR("setTint", );
    object->tint = color;
}

Color ObjectHandle::tint() const {
    JL_OBJECT_OR("tint", kWhite);
    return object->tint;
}

void ObjectHandle::setFill(float amount) {
    JL_OBJECT_OR("setFill", );
    // Amounts outside the range are pulled to its ends: 1.4 is stored as 1.
    object->fill = std::clamp(amount, 0.0f, 1.0f);
}

float ObjectHandle::fill() const {
    JL_OBJECT_OR("fill", 0.0f);
    return object->fill;
}

void ObjectHandle::setText(std::string_view text) {
    JL_OBJECT_OR("setText", );
    object->text = std::string(text);
}

std::string ObjectHandle::text() const {
    JL_OBJECT_OR("text", std::string());
    // An object without text and one with empty text read the same here.
    return object->text.value_or("");
}

void ObjectHandle::setScale(Vec3 scale) {
    JL_OBJECT_OR("setScale", );
    object->scale = scale;
}

Vec3 ObjectHandle::scale() const {
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    JL_OBJECT_OR("scale", (Vec3{1, 1, 1}));
    return object->scale;
}

void ObjectHandle::playSound() {
    JL_OBJECT_OR("playSound", );
    if (!object->sound || object->sound->muted || !scene_->sound()) return;
    scene_->sound()->play(scene_->soundSource(id_), object->sound->clip, object->sound->volume);
}

void ObjectHandle::stopSound() {
    JL_OBJECT_OR("stopSound", );
    if (scene_->sound()) scene_->sound()->stop(scene_->soundSource(id_));
}

bool ObjectHandle::isSoundPlaying() const {
    JL_OBJECT_OR("isSoundPlaying", false);
    return scene_->sound() && scene_->sound()->isPlaying(scene_->soundSource(id_));
}

void ObjectHandle::setSoundMuted(bool muted) {
    JL_OBJECT_OR("setSoundMuted", );
    // Muting holds back later plays, here and in onShown; it does not stop a sound already
    // playing.
    if (object->sound) object->sound->muted = muted;
}

float ObjectHandle::soundLength() const {
    JL_OBJECT_OR("soundLength", 0.0f);
    if (!object->sound || !scene_->sound()) return 0;
    return scene_->sound()->clipLength(object->sound->clip);
}

void ObjectHandle::playParticles() {
    JL_OBJECT_OR("playParticles", );
    // An object without a spec gets the default one, a burst of 0.8 seconds, and keeps it for
    // later plays.
    if (!object->particles) object->particles = ParticleSpec{};
    object->particlesPlaying = true;
    object->particleTime = 0;
    scene_->markMoving(id_);
}

void ObjectHandle::playAnimation(std::string_view name) {
    JL_OBJECT_OR("playAnimation", );
    scene_->startAnimation(*object, name);
    scene_->markMoving(id_);
}

void ObjectHandle::stopAnimation() {
    JL_OBJECT_OR("stopAnimation", );
    // The object leaves the moving list at the next advance, unless it also falls or emits. The
    // resting animation is left as it was.
    object->playingAnimation.clear();
    object->animationTime = 0;
}

bool ObjectHandle::isAnimationPlaying() const {
    JL_OBJECT_OR("isAnimationPlaying", false);
    return !object->playingAnimation.empty();
}

std::string ObjectHandle::playingAnimation() const {
    JL_OBJECT_OR("playingAnimation", std::string());
    return object->playingAnimation;
}

bool ObjectHandle::hasAnimation() const {
    JL_OBJECT_OR("hasAnimation", false);
    return !object->animations.empty();
}

void ObjectHandle::fireTrigger(std::string_view trigger) {
    JL_OBJECT_OR("fireTrigger", );
    object->triggers.emplace_back(trigger);
}

void ObjectHandle::addFallingBody() {
    JL_OBJECT_OR("addFallingBody", );
    object->falling = true;
    // A second call starts the fall again from rest at the current position.
    object->velocity = Vec3{0, 0, 0};
    scene_->markMoving(id_);
}

void ObjectHandle::destroy() {
    JL_OBJECT_OR("destroy", );
    scene_->destroy(id_);
}

#undef JL_OBJECT_OR

}  // namespace jl

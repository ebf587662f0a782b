// The retained scene of named screen objects, and the safe handles through which the game
// changes them. Plain data: a renderer draws it, the headless host only keeps it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NextChange.h"
#include "platform/Sound.h"
#include "platform/Vec.h"

namespace jl {

class Log;
class Scene;

// World space holds the board, chips and flying cards (units of about a tenth of a cell pitch,
// y up); canvas space holds interface panels, in pixels of the reference resolution, y down.
enum class Space { World, Canvas };

// The world rectangle a screen is laid out in: x -54..54 across the screen's width and y
// -96..96, a 9:16 column. A screen that lays itself out for a taller screen shows more of y.
inline constexpr float kWorldWidth = 108, kWorldHeight = 192;
// The reference resolution the canvas is laid out at, scaled to the screen.
inline constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;
struct WorldView {
    float bottom = -kWorldHeight / 2, top = kWorldHeight / 2;
    float height() const { return top - bottom; }
    friend bool operator==(const WorldView&, const WorldView&) = default;
};

// Where an object goes when its screen lays itself out for a screen taller than the one it
// was laid out for: with the centre (the board), with the top or the bottom edge, or over the
// whole height (a sheet). An object's children go with it unless they say otherwise.
enum class Anchor { Centre, Top, Bottom, FullHeight };

struct ObjectId {
    std::uint32_t index = UINT32_MAX;
    friend bool operator==(ObjectId, ObjectId) = default;
    bool isNone() const { return index == UINT32_MAX; }
};

struct SoundSpec {
    std::string clip;
    float volume = 1;
    bool playOnShow = false;  // plays whenever the object becomes shown
    bool muted = false;       // the game switched this sound off
};

struct AnimationSpec {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    bool autoplay = false;  // starts when the object is created or shown again
    // A slide that ends somewhere else: once it has run, the object keeps its last look until
    // another animation plays (the settings slider stays open after opening).
    bool holdsEnd = false;
};

enum class ParticleKind { Burst, Confetti, Coins };

struct ParticleSpec {
    ParticleKind kind = ParticleKind::Burst;
    float duration = 0.8f;
    Color color = kWhite;
};

enum class TextContent { Standard, Alphanumeric };

struct TextInputSpec {
    int characterLimit = 0;  // 0: no limit
    TextContent content = TextContent::Standard;
};

enum class TextAlign { Center, Left, Right };

// The layout rectangle of an interface panel: its lower-left and upper-right corners as
// fractions of the screen, origin at the bottom left. A panel fitted to the safe area has one.
struct LayoutRect {
    float minX = 0, minY = 0, maxX = 1, maxY = 1;
    friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

// The tag of a full-screen sheet behind a panel: while one is shown, the panel takes every tap.
inline constexpr std::string_view kBlockerTag = "Blocker";

// One screen object. Positions are absolute in the object's space: moving a panel does not
// move its children (an animation of a panel does, in the renderer).
struct SceneObject {
    std::string name;
    std::string tag;
    ObjectId parent;
    std::vector<ObjectId> children;
    bool active = true;
    bool destroyed = false;
    Space space = Space::World;
    Vec3 position;
    Vec3 scale{1, 1, 1};
    float width = 0, height = 0;  // unscaled size in the object's space; 0 = nothing to draw
    std::string image;            // asset path, "" when none
    Color tint = kWhite;
    float fill = 1;  // 0..1, the visible part of the image from the left
    std::optional<std::string> text;
    float fontSize = 32;
    Color textColor{0, 0, 0, 1};
    TextAlign textAlign = TextAlign::Center;
    std::optional<SoundSpec> sound;
    std::vector<AnimationSpec> animations;
    std::string playingAnimation;  // "" when none
    // The first of `animations` with the playing one's name, found when it starts (-1: none of
    // them has it), so that a frame need not compare names.
    int playingIndex = -1;
    // A looping animation keeps no time of its own: its phase comes from the scene's clock and
    // the moment it started, so it costs nothing while the frames go by.
    bool looping = false;
    double loopStartedAt = 0;
    float animationTime = 0;            // the time into a non-looping animation
    std::string restingAnimation;       // the last holding animation that ran to its end, "" none
    std::vector<std::string> triggers;  // fired so far, in order
    std::optional<ParticleSpec> particles;
    bool particlesPlaying = false;
    float particleTime = 0;
    bool falling = false;  // carries a physics body: falls under gravity
    Vec3 velocity;
    // A canvas root's width-or-height match factor: 0 scales the interface by the screen's
    // width, 1 by its height; none for every other object.
    std::optional<float> canvasMatch;
    std::optional<LayoutRect> layoutRect;
    Anchor anchor = Anchor::Centre;
    bool isControl = false;
    std::optional<TextInputSpec> textInput;
};

// A safe reference to a screen object. Every operation on a handle whose object is gone or
// was never found does nothing (and the scene logs it once).
class ObjectHandle {
  public:
    ObjectHandle() = default;
    ObjectHandle(Scene* scene, ObjectId id) : scene_(scene), id_(id) {}

    bool valid() const;
    explicit operator bool() const { return valid(); }
    ObjectId id() const { return id_; }
    Scene* scene() const { return scene_; }
    friend bool operator==(const ObjectHandle& a, const ObjectHandle& b) {
        return a.scene_ == b.scene_ && a.id_ == b.id_;
    }

    const SceneObject* get() const;
    SceneObject* get();

    std::string name() const;
    std::string tag() const;
    ObjectHandle parent() const;

    void show();
    void hide();
    void setActive(bool active) { active ? show() : hide(); }
    bool isShown() const;              // its own flag
    bool isActiveInHierarchy() const;  // it and every parent shown

    void setImage(std::string_view assetPath);
    std::string image() const;      // the asset path, "" for none
    std::string imageName() const;  // the picture's name: the path after its last '/'
    void setTint(Color color);
    Color tint() const;
    void setFill(float amount);
    float fill() const;
    void setText(std::string_view text);
    std::string text() const;

    void moveTo(Vec3 position);
    Vec3 position() const;
    void setScale(float uniform) { setScale(Vec3{uniform, uniform, uniform}); }
    void setScale(Vec3 scale);
    Vec3 scale() const;

    // Sound of the object.
    void playSound();
    void stopSound();
    bool isSoundPlaying() const;
    void setSoundMuted(bool muted);
    float soundLength() const;

    void playParticles();
    void playAnimation(std::string_view name);
    void stopAnimation();
    bool isAnimationPlaying() const;
    std::string playingAnimation() const;
    bool hasAnimation() const;
    void fireTrigger(std::string_view trigger);
    void addFallingBody();

    void destroy();

  private:
    void logMissing(std::string_view operation) const;

    Scene* scene_ = nullptr;
    ObjectId id_;
};

class Scene {
  public:
    explicit Scene(Sound* sound = nullptr, Log* log = nullptr, std::uint32_t serial = 0);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Adds an object built by the caller under the parent (none: a root); one the caller keeps
    // is copied.
    ObjectHandle add(SceneObject&& object, ObjectHandle parent = {});
    ObjectHandle add(const SceneObject& object, ObjectHandle parent = {}) {
        return add(SceneObject(object), parent);
    }
    // Copies a template with its children under the parent, renamed, at a new position
    // (the template's children keep their offsets from it).
    ObjectHandle copy(ObjectHandle original, ObjectHandle parent, std::string_view name,
                      Vec3 position);

    // The first object (in creation order) with the name, shown or hidden; none when absent.
    ObjectHandle find(std::string_view name);
    // The first shown object (in the whole hierarchy) with the name.
    ObjectHandle findActive(std::string_view name);
    bool hasActive(std::string_view name) const { return !firstActive(name).isNone(); }
    // The last shown control with that name in tree order (the top-most one drawn).
    ObjectHandle findActiveControl(std::string_view name);
    std::vector<ObjectHandle> findByTag(std::string_view tag);
    ObjectHandle handle(ObjectId id) { return ObjectHandle(this, id); }

    void destroy(ObjectId id);

    // Runs animations, particles and falling bodies on by the frame time. Only objects started
    // through add, copy or the handle's operations are visited (a frame costs what moves, not
    // what the scene holds), so start them that way rather than by writing the fields.
    void advance(float deltaTime) {
        clock_ += deltaTime;
        if (!moving_.empty()) advanceMoving(deltaTime);
    }
    // Now while anything moves: an animation running to its end, a burst, a falling body, and
    // whatever is shown moving with the clock (a looping animation, confetti); otherwise only
    // input changes the scene.
    NextChange nextChange() const;
    // The time into the object's animation: for a looping one, its phase now.
    float animationTime(const SceneObject& object) const;

    // Tree order: a parent before its children, siblings in creation order; live objects only.
    void forEachInOrder(const std::function<void(ObjectId, const SceneObject&)>& visit) const;
    std::vector<ObjectId> roots() const;

    const SceneObject* get(ObjectId id) const;
    SceneObject* get(ObjectId id);
    bool isActiveInHierarchy(ObjectId id) const;
    std::size_t liveCount() const { return live_; }
    std::size_t createdCount() const { return objects_.size(); }

    SoundSourceId soundSource(ObjectId id) const {
        return (std::uint64_t{serial_} << 32) | id.index;
    }
    Sound* sound() const { return sound_; }
    // Tells one scene from the next a host makes (a renderer starts afresh on a new one).
    std::uint32_t serial() const { return serial_; }
    // The part of world space the screen shows (9:16 unless it is laid out for a taller one).
    const WorldView& worldView() const { return worldView_; }
    void setWorldView(WorldView view) { worldView_ = view; }
    void logOnce(const std::string& key, std::string_view line);

    // Gravity of falling bodies, world units per second squared.
    static constexpr float kGravity = -90.0f;

  private:
    friend class ObjectHandle;
    ObjectId firstActive(std::string_view name) const;
    void onShown(ObjectId id);
    void markMoving(ObjectId id);
    // The frame's step for the objects listed as moving (most frames list none).
    void advanceMoving(float deltaTime);
    void startAnimation(SceneObject& object, std::string_view name);
    // Makes the object last listed a part of the scene under the parent (none: a root).
    ObjectHandle settleLast(ObjectId parent);

    Sound* sound_;
    Log* log_;
    std::uint32_t serial_;
    WorldView worldView_;
    std::vector<SceneObject> objects_;
    // How many objects of the list are settled into the scene, the ones a handle may reach.
    // Every handle's use asks it: the list's own size divides by an object's size each time.
    std::uint32_t settled_ = 0;
    std::vector<std::uint32_t> moving_;       // objects that may be animating, emitting or falling
    double clock_ = 0;                        // the time advanced so far
    std::vector<std::uint8_t> markedMoving_;  // per object: listed in moving_
    // The name index: per name, the first and the last object of that name in creation order,
    // and per object the next one of its name (kNoObject: none). The names are looked up where
    // the first object of each holds it (an object keeps its name), in an open table of a power
    // of two slots that is never more than half full: a new name costs no allocation of its own
    // and a question makes no text.
    static constexpr std::uint32_t kNoObject = UINT32_MAX;
    struct NameSlot {
        std::uint32_t first = kNoObject, last = kNoObject;
        std::uint64_t hash = 0;
    };
    static std::uint64_t nameHash(std::string_view name) {
        std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a: names are a few letters long
        for (const char c : name) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001b3ULL;
        }
        return hash;
    }
    // The slot of the name, or the free slot where it would go.
    std::size_t nameSlot(std::string_view name, std::uint64_t hash) const;
    // The first object of the name, kNoObject when none has it.
    std::uint32_t firstNamed(std::string_view name) const {
        return nameSlots_[nameSlot(name, nameHash(name))].first;
    }
    void indexName(std::uint32_t index);
    std::vector<NameSlot> nameSlots_;
    std::size_t namesUsed_ = 0;
    std::vector<std::uint32_t> nextSameName_;
    std::size_t live_ = 0;
    std::set<std::string> logged_;
};

// The lookups every frame makes through handles, kept where the compiler can see them.
inline const SceneObject* Scene::get(ObjectId id) const {
    if (id.index >= settled_ || objects_[id.index].destroyed) return nullptr;
    return &objects_[id.index];
}
inline SceneObject* Scene::get(ObjectId id) {
    if (id.index >= settled_ || objects_[id.index].destroyed) return nullptr;
    return &objects_[id.index];
}
inline bool ObjectHandle::valid() const {
    return scene_ && scene_->get(id_) != nullptr;
}
inline const SceneObject* ObjectHandle::get() const {
    return scene_ ? scene_->get(id_) : nullptr;
}
inline SceneObject* ObjectHandle::get() {
    return scene_ ? scene_->get(id_) : nullptr;
}
inline bool Scene::isActiveInHierarchy(ObjectId id) const {
    for (const SceneObject* object = get(id); object; object = get(object->parent)) {
        if (!object->active) return false;
    }
    return get(id) != nullptr;
}
inline bool ObjectHandle::isActiveInHierarchy() const {
    return scene_ && scene_->isActiveInHierarchy(id_);
}
inline bool ObjectHandle::isShown() const {
    if (const SceneObject* object = get()) return object->active;
    logMissing("isShown");
    return false;
}
inline Vec3 ObjectHandle::position() const {
    if (const SceneObject* object = get()) return object->position;
    logMissing("position");
    return {};
}
inline void ObjectHandle::moveTo(Vec3 position) {
    if (SceneObject* object = get()) {
        object->position = position;
        return;
    }
    logMissing("moveTo");
}

}  // namespace jl

// Laying a 9:16 screen out for a taller one.
#include "screen/TallScreenFit.h"

#include <algorithm>

#include "platform/Platform.h"
#include "screen/SafeAreaMain.h"

namespace jl {

TallFit tallFitFor(int width, int height, Rect safe) {
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    if (width < 1 || height < 1 || H * kWorldWidth <= W * kWorldHeight) return {};
    const float unit = W / kWorldWidth;  // pixels to the world unit: the world spans the width
    // The safe band from the top of the screen down; one that is not on the screen is all of it.
    float top = H - (safe.y + safe.height), bottom = H - safe.y;
    if (!(safe.height > 0) || top < 0 || bottom > H || top >= bottom) {
        top = 0;
        bottom = H;
    }
    const float middle = (top + bottom) / 2;
    TallFit fit;
    fit.view = {-(H - middle) / unit, middle / unit};
    fit.shift = std::max(0.0f, ((bottom - top) / unit - kWorldHeight) / 2);
    fit.safeTop = top;
    fit.safeBottom = bottom;
    return fit;
}

CanvasFit canvasFitFor(const TallFit& fit, float left, float top, float right, float bottom,
                       float screenHeight) {
    if (!fit.tall() || right - left < 1 || bottom - top < 1) return {};
    const float scale = (right - left) / kCanvasWidth;
    const float extra = (bottom - top) / scale - kCanvasHeight;
    if (extra <= 0) return {};
    CanvasFit canvas;
    // The frame may reach past the safe band (a panel lifted into a notch, one that reaches the
    // bottom edge): what keeps to an edge keeps to the safe one.
    canvas.up = extra / 2 - std::max(0.0f, fit.safeTop - top) / scale;
    canvas.down = extra / 2 - std::max(0.0f, bottom - fit.safeBottom) / scale;
    // The canvas is centred in its frame: the screen's top edge lies this far above its origin.
    const float screenTop = -(top + (bottom - top - kCanvasHeight * scale) / 2) / scale;
    canvas.sheetHeight = screenHeight / scale;
    canvas.sheetY = screenTop + canvas.sheetHeight / 2;
    return canvas;
}

void TallScreenFit::created() {
    scene().forEachInOrder([&](ObjectId id, const SceneObject& o) {
        if (o.space == Space::Canvas && o.layoutRect) framed_.push_back({id, std::nullopt});
    });
    apply();
}

void TallScreenFit::update(const Frame&) {
    if (inputsChanged()) apply();
}

bool TallScreenFit::inputsChanged() const {
    // Asked every frame, and nearly always answered no: the device is asked once for each of
    // its answers, and the panels' rectangles are compared where they lie, without copies.
    const Device& device = *device_;
    if (device.screenWidth() != applied_.width || device.screenHeight() != applied_.height)
        return true;
    if (!(safeAreaOf(device, SafeAreaMain::Sim) == applied_.safe)) return true;
    for (const Framed& framed : framed_) {
        const SceneObject* o = scene_->get(framed.id);
        if (o ? !(o->layoutRect == framed.applied) : framed.applied.has_value()) return true;
    }
    return false;
}

NextChange TallScreenFit::nextChange() const {
    return inputsChanged() ? NextChange::now() : NextChange::onInput();
}

TallScreenFit::Inputs TallScreenFit::inputsNow() const {
    const Device& device = platform().device;
    return {device.screenWidth(), device.screenHeight(), safeAreaOf(device, SafeAreaMain::Sim)};
}

void TallScreenFit::apply() {
    const Inputs inputs = inputsNow();
    const TallFit fit = tallFitFor(inputs.width, inputs.height, inputs.safe);
    const float W = static_cast<float>(inputs.width), H = static_cast<float>(inputs.height);
    const float moved = fit.shift - fit_.shift;
    constexpr std::uint32_t kScreen = UINT32_MAX;

    // Per object: the anchor it goes with and the panel whose frame holds it.
    struct Placed {
        Anchor anchor = Anchor::Centre;
        std::uint32_t frame = kScreen;
    };
    std::vector<Placed> placed(scene().createdCount());
    std::map<std::uint32_t, CanvasFit> fits;
    fits[kScreen] = canvasFitFor(fit, 0, 0, W, H, H);
    scene().forEachInOrder([&](ObjectId id, const SceneObject& o) {
        Placed& p = placed[id.index];
        if (!o.parent.isNone()) p = placed[o.parent.index];
        if (p.anchor == Anchor::FullHeight) p.anchor = Anchor::Centre;  // a sheet's own only
        if (o.anchor != Anchor::Centre) p.anchor = o.anchor;
        if (o.space == Space::Canvas && o.layoutRect) {
            p.frame = id.index;
            // The panel's rectangle on the screen, as the renderer cuts it to the view.
            const LayoutRect& r = *o.layoutRect;
            float left = std::max(r.minX * W, 0.0f), right = std::min(r.maxX * W, W);
            float top = std::max((1 - r.maxY) * H, 0.0f), bottom = std::min((1 - r.minY) * H, H);
            if (right - left < 1 || bottom - top < 1) {
                left = top = 0;
                right = W;
                bottom = H;
            }
            fits[id.index] = canvasFitFor(fit, left, top, right, bottom, H);
        }
        SceneObject& object = *scene().get(id);
        if (o.space == Space::World) {
            if (p.anchor == Anchor::Top) object.position.y += moved;
            if (p.anchor == Anchor::Bottom) object.position.y -= moved;
            if (p.anchor == Anchor::FullHeight) {
                object.position.y = (fit.view.top + fit.view.bottom) / 2;
                object.height = fit.view.height();
            }
            return;
        }
        const CanvasFit& now = fits[p.frame];
        const auto found = canvasFits_.find(p.frame);
        const CanvasFit before = found == canvasFits_.end() ? CanvasFit{} : found->second;
        if (p.anchor == Anchor::Top) object.position.y -= now.up - before.up;
        if (p.anchor == Anchor::Bottom) object.position.y += now.down - before.down;
        if (p.anchor == Anchor::FullHeight) {
            object.position.y = now.sheetY;
            object.height = now.sheetHeight;
        }
    });
    fit_ = fit;
    canvasFits_ = std::move(fits);
    applied_ = inputs;
    for (Framed& framed : framed_) {
        const SceneObject* o = scene().get(framed.id);
        framed.applied = o ? o->layoutRect : std::nullopt;
    }
    scene().setWorldView(fit.view);
}

}  // namespace jl

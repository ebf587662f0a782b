// The simulated ad on screen.
#include "sdl/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "sdl/Fonts.h"
#include "sdl/SimulatedAds.h"

namespace jl::sdl {

namespace {

void fill(SDL_Renderer* renderer, float x, float y, float w, float h, SDL_Color c) {
    // draw relies on this for the unsafe edges: a side without an inset gives a band of zero width
    // or height, which is skipped.
    if (w <= 0 || h <= 0) return;
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(renderer, &rect);
}

constexpr SDL_Color kWhiteText{255, 255, 255, 255};
constexpr SDL_Color kDim{200, 200, 210, 255};

}  // namespace

bool AdOverlay::covering() const {
    return ads_.showing().has_value();
}

void AdOverlay::text(SDL_Renderer* renderer, const std::string& line, float cx, float cy, int size,
                     SDL_Color colour) {
    // The font size is kept at 8 or more, because draw derives it from the column's width and a
    // small window would otherwise ask for almost nothing.
    SDL_Surface* surface = fonts_.renderSurface(line, std::max(size, 8), true);
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture) {
        SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // A line wider than the game's column is drawn smaller, never cut at the window's edge.
        const float fit = maxWidth_ > 0 && surface->w > maxWidth_
                              ? maxWidth_ / static_cast<float>(surface->w)
                              : 1;
        const float w = static_cast<float>(surface->w) * fit,
                    h = static_cast<float>(surface->h) * fit;
        SDL_FRect where{cx - w / 2.0f, cy - h / 2.0f, w, h};
        SDL_RenderCopyF(renderer, texture, nullptr, &where);
        SDL_DestroyTexture(texture);
    }
    // The surface is freed last because its width and height are still read for the target
    // rectangle. Surface and texture are made anew for each line drawn, and both are released
    // here.
    SDL_FreeSurface(surface);
}

void AdOverlay::draw(SDL_Renderer* renderer, int width, int height, const PixelRect& v) {
    // The fills below use partly transparent colours, which would be painted solid without
    // blending.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    // Sizes follow the game's column rather than the window: a column of 540 pixels gives a unit
    // of 10, so the banner is 50 pixels high and the close button 70.
    const float unit = v.w / 54.0f;  // about 10 pixels on a phone-sized window
    maxWidth_ = v.w * 0.92f;

    // The banner: a labelled strip at its edge of the game's view, never over the board.
    if (ads_.bannerShown() && !covering()) {
        float bh = std::round(5 * unit);
        BannerPosition p = ads_.bannerPosition();
        bool top = p == BannerPosition::TopLeft || p == BannerPosition::TopCenter ||
                   p == BannerPosition::TopRight;
        // Positions other than the centre and the three top ones fall to the bottom edge. With v.y
        // 0, v.h 960 and a banner of 50, y is 910.
        float y = p == BannerPosition::Center ? v.y + (v.h - bh) / 2 : top ? v.y : v.y + v.h - bh;
        fill(renderer, v.x, y, v.w, bh, {40, 44, 60, 235});
        // The two-pixel line marks the side facing the game: the lower edge of a top banner, the
        // upper edge of the others.
        fill(renderer, v.x, top ? y + bh - 2 : y, v.w, 2, {250, 200, 60, 255});
        text(renderer, "SIMULATED BANNER AD", v.x + v.w / 2, y + bh / 2,
             static_cast<int>(2.2f * unit), kWhiteText);
    }

    if (const auto& showing = ads_.showing()) {
        // The backdrop covers the whole window, while the text heights and the close button are
        // placed by the game's view.
        fill(renderer, 0, 0, W, H, {18, 20, 30, 250});
        bool rewarded = showing->placement.find("Rewarded") != std::string::npos;
        float cx = W / 2;
        text(renderer, "SIMULATED ADVERTISEMENT", cx, v.y + v.h * 0.30f,
             static_cast<int>(3.4f * unit), {250, 200, 60, 255});
        text(renderer, rewarded ? "Rewarded video" : "Interstitial", cx, v.y + v.h * 0.38f,
             static_cast<int>(2.6f * unit), kWhiteText);
        text(renderer, "No real ad service is reached: this stands in for one.", cx,
             v.y + v.h * 0.45f, static_cast<int>(1.7f * unit), kDim);
        // Rounding up keeps the count at 1 while any part of the last second remains; 0.2 seconds
        // left still shows 1.
        int seconds = static_cast<int>(std::ceil(showing->remaining));
        text(renderer, "Ends in " + std::to_string(seconds) + " s", cx, v.y + v.h * 0.56f,
             static_cast<int>(3 * unit), kWhiteText);
        text(renderer, rewarded ? "Close early: no reward" : "Close early: skipped", cx,
             v.y + v.h * 0.62f, static_cast<int>(1.8f * unit), kDim);
        float size = 7 * unit;
        // The rectangle is kept for press, which tests against the button as last drawn. With a
        // unit of 10 and a view 540 wide at the origin, it starts at x 450, y 20.
        close_ = {v.x + v.w - size - 2 * unit, v.y + 2 * unit, size, size};
        fill(renderer, close_.x, close_.y, close_.w, close_.h, {230, 230, 235, 255});
        text(renderer, "X", close_.x + size / 2, close_.y + size / 2, static_cast<int>(3.4f * unit),
             {20, 20, 30, 255});
    }

    // The simulated device's unsafe edges, darkened: where a notch or a rounded corner would be.
    if (safeArea_) {
        const Rect& s = *safeArea_;
        SDL_Color band{0, 0, 0, 200};
        // The safe area is in fractions measured from the bottom, while drawing measures from the
        // top. For y 0.042 and height 0.904 in a window 1000 high, the top band is 54 pixels and
        // the bottom one 42.
        float top = (1 - (s.y + s.height)) * H, bottom = s.y * H;
        fill(renderer, 0, 0, W, top, band);
        fill(renderer, 0, H - bottom, W, bottom, band);
        // The side bands run only between the top and bottom ones. If they overlapped, the
        // translucent black would be laid twice and the corners would come out darker.
        fill(renderer, 0, top, s.x * W, H - top - bottom, band);
        float right = (1 - s.x - s.width) * W;
        fill(renderer, W - right, top, right, H - top - bottom, band);
    }
}

// While an ad covers the screen, a press anywhere returns true, so the caller can keep it from the
// game beneath; only one inside the button closes the ad. The right and lower edges lie outside
// the button.
bool AdOverlay::press(float x, float y) {
    if (!covering()) return false;
    if (x >= close_.x && x < close_.x + close_.w && y >= close_.y && y < close_.y + close_.h)
        ads_.closeAd();
    return true;
}

}  // namespace jl::sdl

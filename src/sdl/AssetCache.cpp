// Painting pictures into textures and picking the variant for a draw size.
#include "sdl/AssetCache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

#include "platform/Log.h"
#include "sdl/Art.h"
#include "sdl/PaintingCrew.h"
#include "sdl/PictureCacheFile.h"
#include "sdl/Raster.h"

namespace jl::sdl {

// Hands out textures for drawn pictures and owns them in two maps: whole pictures by path, a few
// sizes each, and narrow strips by path and exact size. get and getStrip make a missing texture on
// demand through upload, while prepare fills the same maps ahead of a frame, painting on several
// threads when the renderer is software. Pixels come from the picture file if one is set and holds
// them, otherwise from the painters, and new ones are then offered to that file. Pointers handed
// out die with clear, and those to strips also when the strip store fills up.
AssetCache::AssetCache(SDL_Renderer* renderer, FontSet& fonts, Log& log)
    : renderer_(renderer), fonts_(fonts), log_(log) {}

AssetCache::~AssetCache() {
    // Destroying a renderer frees its textures too, so the cache has to go before the renderer
    // does.
    clear();
}

void AssetCache::usePictureFile(std::unique_ptr<PictureCacheFile> file) {
    // The cache becomes the owner and drops the file it had. A null pointer turns the file off,
    // since each use tests for it.
    pictureFile_ = std::move(file);
}

void AssetCache::savePictures() {
    screenPainted_ = false;
    if (pictureFile_) pictureFile_->writeInBackground();
}

void AssetCache::saveNewScreensPictures() {
    if (screenPainted_) savePictures();
}

OpaqueRect findOpaqueRect(const std::uint32_t* rows, int pitchWords, int width, int height) {
    // A middle smaller than this each way is not worth copies of its own.
    constexpr int kFewest = 8;
    auto opaque = [&](int x, int y) {
        return (rows[static_cast<std::size_t>(y) * pitchWords + x] >> 24) == 0xffu;
    };
    if (width < kFewest || height < kFewest) return {};
    const int cy = height / 2;
    OpaqueRect r{width / 2, cy, width / 2, cy + 1};
    if (!opaque(r.x0, cy)) return {};
    while (r.x0 > 0 && opaque(r.x0 - 1, cy)) --r.x0;
    while (r.x1 < width && opaque(r.x1, cy)) ++r.x1;
    auto rowOpaque = [&](int y) {
        for (int x = r.x0; x < r.x1; ++x) {
            if (!opaque(x, y)) return false;
        }
        return true;
    };
    while (r.y0 > 0 && rowOpaque(r.y0 - 1)) --r.y0;
    while (r.y1 < height && rowOpaque(r.y1)) ++r.y1;
    if (r.x1 - r.x0 < kFewest || r.y1 - r.y0 < kFewest) return {};
    return r;
}

bool AssetCache::knownOpaque(const std::string& path, int width, int height) const {
    auto opaqueTexture = [](SDL_Texture* texture) {
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        return texture && SDL_GetTextureBlendMode(texture, &mode) == 0 &&
               mode == SDL_BLENDMODE_NONE;
    };
    if (int keep = stripKeep(path, width, height); keep > 0) {
        auto it = strips_.find(std::make_tuple(path, width, height));
        if (it != strips_.end()) return opaqueTexture(it->second.texture);
        const int middle = std::min(kStripMiddle, width - 2 * keep);
        return strips_.size() < kMaxStrips && pictureFile_ &&
               pictureFile_->holdsOpaque({path, width, height, 2 * keep + middle, height, middle});
    }
    PaintSize plan = paintSizeFor(path, width, height);
    if (plan.textureWidth != width || plan.textureHeight != height) return false;
    std::size_t variants = 0;
    if (auto found = byPath_.find(path); found != byPath_.end()) {
        for (const Variant& v : found->second) {
            if (v.width == width && v.height == height) return opaqueTexture(v.texture);
        }
        variants = found->second.size();
    }
    // A path drawn at many sizes may get the nearest picture instead: not this one.
    return variants + 1 < kMaxVariants && pictureFile_ &&
           pictureFile_->holdsOpaque(
               {path, plan.width, plan.height, plan.textureWidth, plan.textureHeight, 0});
}

OpaqueRect AssetCache::opaqueRectOf(SDL_Texture* texture) const {
    auto it = opaqueMiddles_.find(texture);
    return it == opaqueMiddles_.end() ? OpaqueRect{} : it->second;
}

SDL_Texture* AssetCache::get(const std::string& path, int width, int height) {
    PaintSize plan = paintSizeFor(path, width, height);
    struct {
        // Variants are matched by texture size, after the clamp in paintSizeFor: a request 5000
        // wide finds the one that is 4096 wide.
        int width, height;
    } size{plan.textureWidth, plan.textureHeight};
    auto& variants = byPath_[path];
    for (const Variant& v : variants) {
        if (v.width == size.width && v.height == size.height) return v.texture;
    }
    // With six sizes held, nothing more is painted for this path and the variant nearest in area
    // is returned. For 100 x 100 (10000), 90 x 90 is 1900 away and 120 x 100 is 2000 away, so the
    // first wins. On a tie the earlier one stays.
    if (variants.size() >= kMaxVariants) {
        const Variant* nearest = &variants.front();
        for (const Variant& v : variants) {
            long distance = std::labs(static_cast<long>(v.width) * v.height -
                                      static_cast<long>(size.width) * size.height);
            long best = std::labs(static_cast<long>(nearest->width) * nearest->height -
                                  static_cast<long>(size.width) * size.height);
            if (distance < best) nearest = &v;
        }
        return nearest->texture;
    }
    SDL_Texture* texture = paint(path, plan);
    // A failure is not stored, so the next draw tries again.
    if (texture) variants.push_back({size.width, size.height, texture});
    return texture;
}

namespace {

using Painted = PaintedPicture;

// Paints the picture at width x height (kept narrow when it has a stretched middle). Touches
// nothing shared but the fonts and the card layers, which guard themselves: pictures may be
// painted in parallel.
Image paintImage(const std::string& path, int width, int height, FontSet& fonts, Painted& result) {
    Image image(width, height, {0, 0, 0, 0}, stretchMarginOf(path, width, height));
    if (!paintAsset(path, image, fonts)) {
        paintPlaceholder(image);
        result.known = false;
    }
    return image;
}

// Packs the painted picture into rows pitchWords apart: at textureWidth x textureHeight, or
// narrow with stripMiddle middle columns when that is positive.
void packImage(const Image& image, int textureWidth, int textureHeight, int stripMiddle,
               std::uint32_t* rows, int pitchWords, Painted& result) {
    if (stripMiddle > 0) {
        if (image.keptColumns() * 2 + stripMiddle != textureWidth) {
            result.ok = false;
            return;
        }
        image.packStripInto(rows, pitchWords, stripMiddle);
    } else {
        image.packInto(rows, pitchWords, textureWidth, textureHeight);
    }
    result.opaque = image.isOpaque();
}

Painted paintPixels(const std::string& path, int width, int height, int textureWidth,
                    int textureHeight, int stripMiddle, FontSet& fonts, std::uint32_t* rows,
                    int pitchWords) {
    Painted result;
    Image image = paintImage(path, width, height, fonts, result);
    packImage(image, textureWidth, textureHeight, stripMiddle, rows, pitchWords, result);
    return result;
}

// Processors this process may run on (a machine of two cores gets one helper thread).
unsigned usableProcessors() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 1;  // a browser build without threads paints on the page's own thread
#endif
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    // Respects a process pinned to fewer cores than the machine has. The result is never below 1,
    // which prepare relies on when it subtracts one from this unsigned number.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

PaintedPicture AssetCache::readOrPaint(const PictureKey& key, std::uint32_t* rows, int pitchWords) {
    PaintedPicture painted;
    // On a hit, known and ok keep their default of true. That holds because keepPainted only adds
    // pictures for which both were true.
    if (pictureFile_ && pictureFile_->read(key, rows, pitchWords, painted.opaque)) return painted;
    painted = paintPixels(key.path, key.width, key.height, key.textureWidth, key.textureHeight,
                          key.stripMiddle, fonts_, rows, pitchWords);
    keepPainted(key, painted, rows, pitchWords);
    return painted;
}

void AssetCache::keepPainted(const PictureKey& key, const PaintedPicture& painted,
                             const std::uint32_t* rows, int pitchWords) {
    // The placeholder is painted each time, so that its log line comes each run.
    if (pictureFile_ && painted.ok && painted.known)
        pictureFile_->add(key, rows, pitchWords, painted.opaque);
}

SDL_Texture* AssetCache::paint(const std::string& path, const PaintSize& plan) {
    return upload(path, plan.width, plan.height, plan.textureWidth, plan.textureHeight, 0);
}

int AssetCache::stripKeep(const std::string& path, int width, int height) const {
    if (width < 1 || height < 1 || width > 4096 || height > 4096) return 0;
    int keep = stretchMarginOf(path, width, height);
    // Demands at least two middle runs of 192 columns between the sides: with 20 kept columns the
    // picture must be 424 wide or more. A picture painted at a reduced width has no strip either,
    // as its columns would not match the drawn ones.
    if (keep <= 0 || 2 * keep + 2 * kStripMiddle > width ||
        paintSizeFor(path, width, height).width != width)
        return 0;
    return keep;
}

// The pointer leads into the map and stays good while other strips are added, but not past a call
// that empties the map. Use it before asking for the next strip.
const StripTexture* AssetCache::getStrip(const std::string& path, int width, int height) {
    int keep = stripKeep(path, width, height);
    if (keep <= 0) return nullptr;
    auto key = std::make_tuple(path, width, height);
    if (auto it = strips_.find(key); it != strips_.end()) return &it->second;
    makeRoomForStrip();
    // stripKeep has already made sure of 384 middle columns, so this comes to 192: a picture 1000
    // wide with 20 kept columns is stored 232 wide.
    int middle = std::min(kStripMiddle, width - 2 * keep);
    SDL_Texture* texture = upload(path, width, height, 2 * keep + middle, height, middle);
    if (!texture) return nullptr;
    return &strips_.emplace(key, StripTexture{texture, width, height, keep, middle}).first->second;
}

void AssetCache::makeRoomForStrip() {
    if (strips_.size() < kMaxStrips) return;
    for (auto& entry : strips_) {
        opaqueMiddles_.erase(entry.second.texture);
        SDL_DestroyTexture(entry.second.texture);
    }
    strips_.clear();
}

SDL_Texture* AssetCache::makeTexture(const std::string& path, int width, int height) {
    // The software renderer's textures are plain surfaces: a streaming one is written in place,
    // with no packed copy on the side. Other renderers would keep a copy for a streaming
    // texture, so they get a static one filled from a packed buffer that is freed at once.
    SDL_Texture* texture = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_ARGB8888,
        software() ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
    // The prefix keeps this report apart from the placeholder one in the same set, so a path can
    // get one line of each kind and no repeats.
    if (!texture && reportedUnknown_.insert("texture:" + path).second)
        log_.write("cannot make a texture for " + path + ": " + SDL_GetError());
    return texture;
}

void AssetCache::finish(const std::string& path, SDL_Texture* texture, bool known, bool opaque,
                        OpaqueRect middle) {
    if (!known && reportedUnknown_.insert(path).second) {
        log_.write("no picture is drawn for the asset path \"" + path +
                   "\"; showing a placeholder");
    }
    // Opaque pictures are copied, not blended: the cloth behind everything costs a plain copy.
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (!opaque && !middle.empty()) opaqueMiddles_[texture] = middle;
}

SDL_Texture* AssetCache::upload(const std::string& path, int width, int height, int textureWidth,
                                int textureHeight, int stripMiddle) {
    SDL_Texture* texture = makeTexture(path, textureWidth, textureHeight);
    if (!texture) return nullptr;
    Painted painted;
    void* locked = nullptr;
    int pitch = 0;
    PictureKey key{path, width, height, textureWidth, textureHeight, stripMiddle};
    OpaqueRect middle;
    if (software() && SDL_LockTexture(texture, nullptr, &locked, &pitch) == 0) {
        auto* words = static_cast<std::uint32_t*>(locked);
        painted = readOrPaint(key, words, pitch / 4);
        if (!painted.opaque) middle = findOpaqueRect(words, pitch / 4, textureWidth, textureHeight);
        SDL_UnlockTexture(texture);
    } else {
        // Every pixel is read or painted over: the buffer needs no clearing first.
        std::unique_ptr<std::uint32_t[]> pixels(
            new std::uint32_t[static_cast<std::size_t>(textureWidth) * textureHeight]);
        painted = readOrPaint(key, pixels.get(), textureWidth);
        SDL_UpdateTexture(texture, nullptr, pixels.get(), textureWidth * 4);
    }
    Image::releaseSpare();
    if (!painted.ok) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    finish(path, texture, painted.known, painted.opaque, middle);
    return texture;
}

void AssetCache::prepare(const std::vector<PaintRequest>& requests) {
    // Only the software renderer's textures can be written from other threads (they are plain
    // memory); elsewhere pictures are painted one by one as they are first drawn.
    if (!software()) return;
    struct Job {
        const PaintRequest* request;
        int width, height, textureWidth, textureHeight, stripMiddle, keep;
        SDL_Texture* texture = nullptr;
        std::uint32_t* rows = nullptr;
        int pitchWords = 0;
        Painted painted;
        bool fromFile = false;
        OpaqueRect opaqueMiddle{};
    };
    std::vector<Job> jobs;
    std::size_t newStrips = 0;
    for (const PaintRequest& r : requests) {
        bool queued = std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) {
            return *job.request->path == *r.path && job.request->width == r.width &&
                   job.request->height == r.height && job.request->strip == r.strip;
        });
        if (queued) continue;
        if (r.strip) {
            int keep = stripKeep(*r.path, r.width, r.height);
            if (keep <= 0 || strips_.count(std::make_tuple(*r.path, r.width, r.height))) continue;
            if (strips_.size() + newStrips >= kMaxStrips) continue;  // left to be drawn alone
            ++newStrips;
            int middle = std::min(kStripMiddle, r.width - 2 * keep);
            jobs.push_back({&r,
                            r.width,
                            r.height,
                            2 * keep + middle,
                            r.height,
                            middle,
                            keep,
                            nullptr,
                            nullptr,
                            0,
                            {},
                            false});
            continue;
        }
        PaintSize plan = paintSizeFor(*r.path, r.width, r.height);
        auto found = byPath_.find(*r.path);
        std::size_t made = 0;
        if (found != byPath_.end()) {
            auto same = [&](const Variant& v) {
                return v.width == plan.textureWidth && v.height == plan.textureHeight;
            };
            if (std::any_of(found->second.begin(), found->second.end(), same)) continue;
            made = found->second.size();
        }
        std::size_t pending =
            static_cast<std::size_t>(std::count_if(jobs.begin(), jobs.end(), [&](const Job& job) {
                return !job.request->strip && *job.request->path == *r.path;
            }));
        if (made + pending >= kMaxVariants) continue;  // the nearest is reused when drawn
        jobs.push_back({&r,
                        plan.width,
                        plan.height,
                        plan.textureWidth,
                        plan.textureHeight,
                        0,
                        0,
                        nullptr,
                        nullptr,
                        0,
                        {}});
    }
    if (jobs.size() < kParallelFrom) return;  // not worth a thread: painted as drawn

    // The biggest first, so that no thread is left with a long picture at the end. Each picture
    // depends only on its path and size: which thread paints it changes nothing.
    std::vector<Job*> order;
    for (Job& job : jobs) order.push_back(&job);
    std::stable_sort(order.begin(), order.end(), [](const Job* a, const Job* b) {
        return a->textureWidth * a->textureHeight > b->textureWidth * b->textureHeight;
    });
    // Textures are made on this thread only, in that order. When pictures are to be painted
    // the helpers start first and paint while the textures are made: a picture waits for its
    // texture only to be packed (or read from the file) into it. When the file holds them all,
    // reading is brief: the helpers start once the textures are there.
    const bool painting = std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) {
        return !pictureFile_ ||
               !pictureFile_->holds({*job.request->path, job.width, job.height, job.textureWidth,
                                     job.textureHeight, job.stripMiddle});
    });
    std::mutex madeMutex;
    std::condition_variable madeOne;
    std::size_t madeUpTo = 0;  // the textures of order[0 .. madeUpTo) are made (or failed)
    auto waitForTexture = [&](std::size_t i) {
        std::unique_lock<std::mutex> lock(madeMutex);
        madeOne.wait(lock, [&] { return madeUpTo > i; });
        return order[i]->rows != nullptr;
    };
    auto findMiddle = [](Job& job) {
        if (!job.painted.opaque && job.painted.ok)
            job.opaqueMiddle =
                findOpaqueRect(job.rows, job.pitchWords, job.textureWidth, job.textureHeight);
    };
    auto work = [&](std::size_t i) {
        Job& job = *order[i];
        PictureKey key{*job.request->path, job.width,         job.height,
                       job.textureWidth,   job.textureHeight, job.stripMiddle};
        if (pictureFile_ && pictureFile_->holds(key)) {
            if (!waitForTexture(i)) return;
            if (pictureFile_->read(key, job.rows, job.pitchWords, job.painted.opaque)) {
                job.fromFile = true;
                findMiddle(job);
                return;
            }
        }
        Image image = paintImage(key.path, job.width, job.height, fonts_, job.painted);
        if (!waitForTexture(i)) return;
        packImage(image, job.textureWidth, job.textureHeight, job.stripMiddle, job.rows,
                  job.pitchWords, job.painted);
        findMiddle(job);
    };
    auto makeTextures = [&] {
        for (std::size_t i = 0; i < order.size(); ++i) {
            Job& job = *order[i];
            job.texture = makeTexture(*job.request->path, job.textureWidth, job.textureHeight);
            void* locked = nullptr;
            int pitch = 0;
            if (job.texture && SDL_LockTexture(job.texture, nullptr, &locked, &pitch) == 0) {
                job.rows = static_cast<std::uint32_t*>(locked);
                job.pitchWords = pitch / 4;
            } else if (job.texture) {
                SDL_DestroyTexture(job.texture);
                job.texture = nullptr;
            }
            {
                std::lock_guard<std::mutex> lock(madeMutex);
                madeUpTo = i + 1;
            }
            if (painting) madeOne.notify_all();
        }
    };
    if (!crew_) {
        crew_ = std::make_unique<PaintingCrew>(
            std::min<std::size_t>(usableProcessors() - 1, kMostHelpers));
    }
    if (painting) {
        crew_->run(order.size(), work, makeTextures);
    } else {
        makeTextures();
        crew_->run(order.size(), work, [] {});
    }
    Image::releaseSpare();

    std::size_t painted = 0;
    for (Job& job : jobs) {
        if (!job.texture) continue;
        if (!job.fromFile) {
            ++painted;
            keepPainted({*job.request->path, job.width, job.height, job.textureWidth,
                         job.textureHeight, job.stripMiddle},
                        job.painted, job.rows, job.pitchWords);
        }
        SDL_UnlockTexture(job.texture);
        const PaintRequest& r = *job.request;
        if (!job.painted.ok) {
            SDL_DestroyTexture(job.texture);
            continue;
        }
        finish(*r.path, job.texture, job.painted.known, job.painted.opaque, job.opaqueMiddle);
        if (job.stripMiddle > 0) {
            makeRoomForStrip();
            strips_.emplace(
                std::make_tuple(*r.path, r.width, r.height),
                StripTexture{job.texture, r.width, r.height, job.keep, job.stripMiddle});
        } else {
            byPath_[*r.path].push_back({job.textureWidth, job.textureHeight, job.texture});
        }
    }
    if (painted >= kParallelFrom) screenPainted_ = true;
}

bool AssetCache::software() {
    // The renderer is asked once and the answer kept. A failed query counts as not software, which
    // leads to the static textures and the packed buffer.
    if (software_ < 0) {
        SDL_RendererInfo info{};
        software_ =
            SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0
                ? 1
                : 0;
    }
    return software_ == 1;
}

void AssetCache::clear() {
    for (auto& entry : byPath_) {
        for (Variant& v : entry.second) SDL_DestroyTexture(v.texture);
    }
    byPath_.clear();
    for (auto& entry : strips_) SDL_DestroyTexture(entry.second.texture);
    strips_.clear();
    opaqueMiddles_.clear();
}

std::size_t AssetCache::textureCount() const {
    std::size_t count = 0;
    for (const auto& entry : byPath_) count += entry.second.size();
    return count + strips_.size();
}

}  // namespace jl::sdl

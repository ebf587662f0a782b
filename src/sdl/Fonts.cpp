// Finding, opening and rendering the DejaVu fonts.
#include "sdl/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "sdl/Raster.h"

#if defined(__unix__) || defined(__APPLE__)
// Turns on both halves of the mapping at once: the mmap in FileBytes::read and the matching munmap
// in its destructor. Without it a font file is always copied into memory.
#define JACKLINE_MAP_FONTS 1
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace jl::sdl {

namespace {

constexpr const char* kRegularFile = "DejaVuSans.ttf";
constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

// Opens at the end so that tellg gives the size. A missing file, an empty one, a failed tellg (-1)
// and a short read all leave the bytes empty, and that is what the result reports.
bool readFile(const std::string& path, std::vector<char>& bytes) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
    bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size > 0) {
        file.seekg(0);
        file.read(bytes.data(), size);
        if (!file) bytes.clear();
    }
    return !bytes.empty();
}

}  // namespace

std::vector<std::string> defaultFontFolders() {
    std::vector<std::string> folders;
    // A variable that is set but empty is skipped: an empty folder would make the search look in
    // the working directory.
    if (const char* own = std::getenv("JACKLINE_FONT_DIR"); own && *own) folders.emplace_back(own);
    for (const char* folder :
         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
          "/usr/share/fonts/truetype", "/usr/local/share/fonts", "/usr/share/fonts"}) {
        folders.emplace_back(folder);
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.push_back(std::string(home) + "/.local/share/fonts");
        folders.push_back(std::string(home) + "/.fonts");
    }
    return folders;
}

// The first folder holding a regular file of that name wins. Passing the error code keeps a
// missing or unreadable folder from throwing; the search goes on to the next one.
std::optional<std::string> findFontFile(std::string_view fileName,
                                        const std::vector<std::string>& folders) {
    std::error_code error;
    for (const std::string& folder : folders) {
        std::filesystem::path candidate = std::filesystem::path(folder) / fileName;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
    }
    return std::nullopt;
}

FontSet::FileBytes::~FileBytes() {
#ifdef JACKLINE_MAP_FONTS
    if (mapped) munmap(mapped, size);
#endif
}

// Leaves data and size pointing at the mapping or, when any step of mapping fails, at the copy.
// font() calls it only while the bytes are empty.
bool FontSet::FileBytes::read(const std::string& path) {
#ifdef JACKLINE_MAP_FONTS
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat info {};
        // An empty file cannot be mapped: mmap refuses a length of zero.
        if (fstat(fd, &info) == 0 && info.st_size > 0) {
            void* at = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE,
                            fd, 0);
            if (at != MAP_FAILED) {
                mapped = at;
                data = static_cast<const char*>(at);
                size = static_cast<std::size_t>(info.st_size);
            }
        }
        // The mapping stays valid after its descriptor is closed.
        close(fd);
        if (mapped) return true;
    }
#endif
    if (!readFile(path, copy)) {
        // load() builds its message from TTF_GetError, so the failure is put there.
        TTF_SetError("cannot read %s", path.c_str());
        return false;
    }
    data = copy.data();
    size = copy.size();
    return true;
}

// The fonts close here, before the library stops and before the members are destroyed: an open
// font still reads from its FileBytes.
FontSet::~FontSet() {
    for (Face* face : {&regular_, &bold_}) {
        if (face->font) TTF_CloseFont(face->font);
    }
    if (ownsTtf_) TTF_Quit();
}

std::optional<std::string> FontSet::load(const std::vector<std::string>& folders) {
    auto regular = findFontFile(kRegularFile, folders);
    auto bold = findFontFile(kBoldFile, folders);
    if (!regular || !bold) {
        // When both files are missing, only the regular one is named.
        std::string message = std::string("cannot find the font ") +
                              (regular ? kBoldFile : kRegularFile) + "; looked in:";
        for (const std::string& folder : folders) message += " " + folder;
        message +=
            ". Install it with: apt-get install fonts-dejavu-core (or set JACKLINE_FONT_DIR)";
        return message;
    }
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0)
            return std::string("cannot start the font renderer: ") + TTF_GetError();
        ownsTtf_ = true;
    }
    // The paths are set before the first font() call because loaded() looks at boldPath_ and
    // font() gives null without it. The failure branch below clears them, so the set counts as not
    // loaded again.
    regularPath_ = *regular;
    boldPath_ = *bold;
    // The bold face draws every text of the game; it is read into memory once, so that glyphs
    // load without a file read each. The regular face is read when first asked for.
    if (!bold_.bytes.read(boldPath_) || !font(32, true)) {
        std::string message = "cannot open the font " + boldPath_ + ": " + TTF_GetError();
        regularPath_.clear();
        boldPath_.clear();
        return message;
    }
    return std::nullopt;
}

// The pointer is shared by every user of the face, and a call with another size resizes it.
// Callers therefore hold the mutex until they are done with the font; it is recursive, so locking
// it again here does not block them.
TTF_Font* FontSet::font(int pixelSize, bool bold) {
    std::lock_guard lock(mutex_);
    if (!loaded()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 600);
    Face& face = bold ? bold_ : regular_;
    if (!face.font) {
        if (face.bytes.empty() && !face.bytes.read(bold ? boldPath_ : regularPath_)) return nullptr;
        // The stream reads straight from the face's bytes without copying them. The 1 makes
        // SDL_ttf close the stream with the font, but the bytes stay the face's own.
        face.font = TTF_OpenFontRW(
            SDL_RWFromConstMem(face.bytes.data, static_cast<int>(face.bytes.size)), 1, pixelSize);
        if (!face.font) return nullptr;
        TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        face.pixelSize = pixelSize;
    }
    // Resizing drops the face's rendered glyphs: only a change of size does it.
    if (face.pixelSize != pixelSize) {
        // A failed resize records size 0, which no clamped size equals, so the next call tries
        // again.
        face.pixelSize = TTF_SetFontSize(face.font, pixelSize) == 0 ? pixelSize : 0;
        if (face.pixelSize == 0) return nullptr;
    }
    return face.font;
}

// The caller frees the surface.
SDL_Surface* FontSet::renderSurface(std::string_view text, int pixelSize, bool bold,
                                    int wrapWidth) {
    std::lock_guard lock(mutex_);
    TTF_Font* f = font(pixelSize, bold);
    if (!f || text.empty()) return nullptr;
    // The view need not end in a zero byte, which SDL_ttf needs, hence the copy.
    std::string line(text);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered =
        wrapWidth > 0 || line.find('\n') != std::string::npos
            ? TTF_RenderUTF8_Blended_Wrapped(f, line.c_str(), white, std::max(wrapWidth, 0))
            : TTF_RenderUTF8_Blended(f, line.c_str(), white);
    if (!rendered) return nullptr;
    if (rendered->format->format == SDL_PIXELFORMAT_ARGB8888) return rendered;
    // The rendered surface is freed whether or not the conversion works; a failed one returns
    // null.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    return converted;
}

TextMask FontSet::renderMask(std::string_view text, int pixelSize, bool bold) {
    std::lock_guard lock(mutex_);
    TextMask mask;
    SDL_Surface* surface = renderSurface(text, pixelSize, bold);
    if (!surface) return mask;
    mask.width = surface->w;
    mask.height = surface->h;
    mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found by pitch, which may be wider than the pixels; the mask itself is packed
        // without gaps.
        auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface->pixels) +
            static_cast<std::size_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // ARGB8888 keeps alpha in the top byte: 0x80FFFFFF gives a coverage of 0x80.
            mask.coverage[static_cast<std::size_t>(y) * mask.width + x] =
                static_cast<std::uint8_t>(row[x] >> 24);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return mask;
}

std::pair<int, int> FontSet::measure(std::string_view text, int pixelSize, bool bold) {
    std::lock_guard lock(mutex_);
    TTF_Font* f = font(pixelSize, bold);
    int w = 0, h = 0;
    if (f) TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
    return {w, h};
}

void FontSet::paint(Image& image, std::string_view text, float cx, float cy, float pixelSize,
                    Rgba colour, bool bold, float maxWidth) {
    int size = std::max(4, static_cast<int>(std::lround(pixelSize)));
    if (maxWidth > 0) {
        auto [w, h] = measure(text, size, bold);
        if (w > maxWidth && w > 0) size = std::max(4, static_cast<int>(size * maxWidth / w));
    }
    TextMask mask;
    float ascent = 0;
    {
        std::lock_guard lock(mutex_);
        // The colour is not part of the key, since a mask holds only coverage.
        auto key = std::make_tuple(std::string(text), size, bold);
        auto found = paintedLines_.find(key);
        if (found == paintedLines_.end()) {
            PaintedLine made;
            made.mask = renderMask(text, size, bold);
            // A failed or empty rendering is not kept, so the next call tries again.
            if (made.mask.width == 0) return;
            // The line box has room above for accents; centre the capitals, which sit lower.
            TTF_Font* f = font(size, bold);
            made.ascent = f ? static_cast<float>(TTF_FontAscent(f)) : made.mask.height * 0.8f;
            // A full cache is emptied whole, before the new line goes in, so that `found` stays
            // valid.
            if (paintedLines_.size() >= kMostPaintedLines) paintedLines_.clear();
            found = paintedLines_.emplace(std::move(key), std::move(made)).first;
        }
        // Copied under the lock, as another thread may empty the cache; the blending then runs
        // outside it.
        mask = found->second.mask;
        ascent = found->second.ascent;
    }
    // Capitals are taken as 0.73 of the size. At size 200 with ascent 186 they start 40 below the
    // mask's top and are 146 high, so cy 300 puts the top at 187 and the capitals from 227 to 373.
    float capTop = ascent - size * 0.73f;
    float capHeight = size * 0.73f;
    int x = static_cast<int>(std::lround(cx - mask.width / 2.0f));
    int y = static_cast<int>(std::lround(cy - capTop - capHeight / 2.0f));
    image.blendMask(mask.coverage, mask.width, mask.height, x, y, colour);
}

}  // namespace jl::sdl

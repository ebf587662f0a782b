// The game's fonts: DejaVu found at run time, opened once per face, rendered to masks or surfaces.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

struct _TTF_Font;
struct SDL_Surface;

namespace jl::sdl {

class Image;
struct Rgba;

// Folders searched for the font files, in order: $JACKLINE_FONT_DIR, then the usual system and
// user font folders of Linux desktops (no fontconfig needed).
std::vector<std::string> defaultFontFolders();
std::optional<std::string> findFontFile(std::string_view fileName,
                                        const std::vector<std::string>& folders);

struct TextMask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;  // width * height
};

// Safe to use from several threads at once (pictures are painted in parallel): the font
// library is used by one at a time.
class FontSet {
  public:
    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Finds and checks the fonts. On failure returns a message for the player (what is missing,
    // where it was looked for, which package provides it).
    std::optional<std::string> load(const std::vector<std::string>& folders = defaultFontFolders());
    bool loaded() const { return !boldPath_.empty(); }

    // White text with alpha, ARGB8888; wrapWidth > 0 breaks lines to that many pixels. Null on
    // failure (an empty text gives null too).
    SDL_Surface* renderSurface(std::string_view text, int pixelSize, bool bold, int wrapWidth = 0);
    TextMask renderMask(std::string_view text, int pixelSize, bool bold);
    // Width and height of a single line in pixels.
    std::pair<int, int> measure(std::string_view text, int pixelSize, bool bold);

    // Paints a line centred at (cx, cy), shrunk to fit maxWidth when that is positive.
    void paint(Image& image, std::string_view text, float cx, float cy, float pixelSize,
               Rgba colour, bool bold, float maxWidth = 0);

  private:
    // The face at the pixel size: one font per face, resized when another size is asked for
    // (opening a face costs far more than sizing it).
    _TTF_Font* font(int pixelSize, bool bold);

    std::string regularPath_, boldPath_;
    // A font file the open fonts read from: mapped where the system can (pages come straight
    // from the file cache, only those read), otherwise a copy in memory.
    struct FileBytes {
        FileBytes() = default;
        FileBytes(const FileBytes&) = delete;
        FileBytes& operator=(const FileBytes&) = delete;
        ~FileBytes();
        bool read(const std::string& path);
        bool empty() const { return size == 0; }
        const char* data = nullptr;
        std::size_t size = 0;
        std::vector<char> copy;
        void* mapped = nullptr;
    };
    struct Face {
        FileBytes bytes;
        _TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    Face regular_, bold_;
    // The lines painted into pictures, as masks with their face's ascent: the 48 card faces of
    // a size share their ranks, painted once instead of once per suit.
    struct PaintedLine {
        TextMask mask;
        float ascent = 0;
    };
    std::map<std::tuple<std::string, int, bool>, PaintedLine> paintedLines_;
    static constexpr std::size_t kMostPaintedLines = 256;
    std::recursive_mutex mutex_;
    bool ownsTtf_ = false;
};

}  // namespace jl::sdl

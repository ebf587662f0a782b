// Painted pictures and rendered texts kept in a file between runs, so that a start reads the
// first frame's pictures and texts (and each screen's first frame those it showed before)
// instead of painting them. The file is checked before use: one
// that is damaged, cut short, foreign or made by another version is ignored (one log line) and
// its pictures are painted.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace jl {
class Log;
}

namespace jl::sdl {

// One picture as it goes into its texture: painted at width x height, packed into
// textureWidth x textureHeight (narrow with stripMiddle middle columns when that is positive).
struct PictureKey {
    std::string path;
    int width = 0, height = 0;
    int textureWidth = 0, textureHeight = 0;
    int stripMiddle = 0;
    auto tied() const {
        return std::tie(path, width, height, textureWidth, textureHeight, stripMiddle);
    }
    bool operator<(const PictureKey& other) const { return tied() < other.tied(); }
};

// One rendered text as it goes into its texture: the words, the face, the pixel size asked for
// with the box it is fitted to (lines broken at wrapWidth, shrunk to fit boxHeight), its colour.
struct TextKey {
    std::string text;
    bool bold = true;
    int pixelSize = 0, wrapWidth = 0, boxHeight = 0;
    std::uint32_t colour = 0xffffffffu;  // ARGB
    auto tied() const { return std::tie(text, bold, pixelSize, wrapWidth, boxHeight, colour); }
    bool operator<(const TextKey& other) const { return tied() < other.tied(); }
};

// How a text came out: its texture's size and the pixel size it was rendered at once fitted.
struct TextLook {
    int width = 0, height = 0;
    int pixelSize = 0;
};

class PictureCacheFile {
  public:
    // Opens the file and reads its table of pictures; stamp names the game's version and the
    // state of its painting (a file of another stamp is stale).
    PictureCacheFile(std::filesystem::path file, std::string stamp, Log& log);
    ~PictureCacheFile();  // waits for a write under way
    PictureCacheFile(const PictureCacheFile&) = delete;
    PictureCacheFile& operator=(const PictureCacheFile&) = delete;

    // Reads the picture into textureHeight rows pitchWords apart; false when the file does not
    // hold it or its pixels are damaged (the rows are then to be painted over). Safe to call
    // from several threads at once.
    bool read(const PictureKey& key, std::uint32_t* rows, int pitchWords, bool& opaque);
    // Whether the file's table lists the picture (its pixels are checked only when read).
    bool holds(const PictureKey& key) const { return entries_.count(key) > 0; }
    // Whether the file holds the picture as opaque all over.
    bool holdsOpaque(const PictureKey& key) const {
        auto found = entries_.find(key);
        return found != entries_.end() && found->second.opaque;
    }
    // A picture painted that the file lacks, kept for the next write.
    void add(const PictureKey& key, const std::uint32_t* rows, int pitchWords, bool opaque);
    // How the text came out when the file holds it (null otherwise), then its pixels into
    // look.height rows pitchWords apart: false when they are damaged, as for a picture.
    const TextLook* findText(const TextKey& key) const;
    bool readText(const TextKey& key, std::uint32_t* rows, int pitchWords);
    // A text rendered that the file lacks, kept for the next write (long texts are not).
    void addText(const TextKey& key, const TextLook& look, const std::uint32_t* rows,
                 int pitchWords);
    // Whether pictures are still taken in (until the last write a run makes).
    bool collecting() const { return collecting_; }
    // Writes the file anew on a helper thread when pictures were added: those it held that are
    // still good, then the new ones. A later call (the first frame of another screen) writes
    // again what was added since, once the last write is done, keeping what that one wrote; a
    // run writes at most kMostWrites times, and keeps nothing painted after its last write.
    void writeInBackground();
    static constexpr int kMostWrites = 4;
    // Waits for the write (tests; the destructor does the same).
    void waitForWrite();

    std::size_t pictureCount() const { return entries_.size(); }
    std::size_t textCount() const { return texts_.size(); }
    static std::string defaultFolder();  // $XDG_CACHE_HOME/jackline or ~/.cache/jackline

    // The file, for tests of damaged files.
    // The last byte names the layout: a file of another layout is one of another version.
    static constexpr char kMagic[8] = {'J', 'L', 'P', 'I', 'C', 'T', 'S', '2'};

  private:
    // Where a picture's or a text's pixels are: width x height words from offset.
    struct Entry {
        std::uint64_t offset = 0;
        std::uint64_t checksum = 0;
        int width = 0, height = 0;
        bool opaque = false;
        TextLook look;  // texts only
    };
    struct Pending {
        Entry entry;
        std::vector<std::uint32_t> pixels;
    };
    struct Batch {
        std::map<PictureKey, Pending> pictures;
        std::map<TextKey, Pending> texts;
    };
    void open();
    // After a write: the table of the file it made, whose pictures the next write keeps.
    void reopen();
    void readTable(const std::string& table, std::uint64_t pixelsFrom);
    void ignore(const std::string& why);  // forgets the file's pictures, with one log line
    bool readPixels(const Entry& entry, const std::string& what, std::uint32_t* rows,
                    int pitchWords);
    static Pending copied(Entry entry, const std::uint32_t* rows, int pitchWords);
    void write(Batch batch);

    std::filesystem::path file_;
    std::string stamp_;
    Log& log_;
    int fd_ = -1;
    std::uint64_t fileSize_ = 0;
    std::map<PictureKey, Entry> entries_;
    std::map<TextKey, Entry> texts_;
    std::mutex mutex_;  // the log and the damaged flag, from painting threads
    bool damaged_ = false;
    bool collecting_ = true;
    Batch pending_;
    std::thread writer_;
    std::atomic<bool> written_{false};  // the writer is done
    int writes_ = 0;  // started by this run; the table is read again before each after the first
};

// A checksum of packed pixels: height rows of width words, pitchWords apart.
std::uint64_t pictureChecksum(const std::uint32_t* rows, int pitchWords, int width, int height);
// The same checksum over bytes (the file's table).
std::uint64_t bytesChecksum(const void* bytes, std::size_t size);

}  // namespace jl::sdl

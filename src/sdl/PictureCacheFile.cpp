// The picture cache file: a table of the pictures it holds, then their packed pixels.
//   "JLPICTS1", u32 bytes of the table; the table: u32 length and the stamp, u32 pictures, and
//   for each: u32 length and the asset path, i32 width, height, textureWidth, textureHeight,
//   stripMiddle, u32 flags (1: opaque), u64 offset of its pixels, u64 checksum of its pixels.
// Numbers are in the machine's own byte order: the file never leaves the machine, and one made
// elsewhere fails its checks like any other foreign file.
#include "sdl/PictureCacheFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/DurableFile.h"
#include "platform/Log.h"

namespace jl::sdl {

namespace {

constexpr std::uint32_t kMostTableBytes = 4u << 20;
constexpr int kLargestSide = 8192;
constexpr std::uint32_t kLongestPath = 1024;
// The file is kept below this; pictures past it are painted each time.
constexpr std::uint64_t kMostPixelBytes = 192ull << 20;

// Reads the table with a check on every length before it is used.
class TableReader {
  public:
    TableReader(const char* data, std::size_t size) : data_(data), size_(size) {}
    template <class T>
    bool number(T& value) {
        if (size_ - at_ < sizeof(T)) return false;
        std::memcpy(&value, data_ + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool text(std::string& value, std::uint32_t most) {
        std::uint32_t length = 0;
        if (!number(length) || length > most || size_ - at_ < length) return false;
        value.assign(data_ + at_, length);
        at_ += length;
        return true;
    }
    bool done() const { return at_ == size_; }

  private:
    const char* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

template <class T>
void put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

void putText(std::string& out, const std::string& text) {
    put(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

bool readAt(int fd, void* into, std::size_t bytes, std::uint64_t offset) {
    auto* at = static_cast<char*>(into);
    while (bytes > 0) {
        ssize_t n = pread(fd, at, bytes, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        bytes -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

std::uint64_t pixelBytes(const PictureKey& key) {
    return static_cast<std::uint64_t>(key.textureWidth) * key.textureHeight * 4;
}

}  // namespace

std::uint64_t pictureChecksum(const std::uint32_t* rows, int pitchWords, int width, int height) {
    // Four lanes, so that the multiplications do not wait on each other.
    std::uint64_t lane[4] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull, 0x9e3779b97f4a7c15ull,
                             0x7f4a7c159e3779b9ull};
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = rows + static_cast<std::size_t>(y) * pitchWords;
        for (int x = 0; x < width; ++x, ++i) lane[i & 3] = (lane[i & 3] ^ row[x]) * kPrime;
    }
    std::uint64_t sum = i;
    for (std::uint64_t l : lane) sum = (sum ^ l) * kPrime + (l >> 29);
    return sum;
}

std::string PictureCacheFile::defaultFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && *cache == '/') return std::string(cache) + "/jackline";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.cache/jackline";
    return "";
}

PictureCacheFile::PictureCacheFile(std::filesystem::path file, std::string stamp, Log& log)
    : file_(std::move(file)), stamp_(std::move(stamp)), log_(log) {
    // A write killed before its rename leaves its temporary file, a whole picture cache's size.
    durable::removeStaleTemporaries(file_);
    open();
}

PictureCacheFile::~PictureCacheFile() {
    waitForWrite();
    if (fd_ >= 0) close(fd_);
}

void PictureCacheFile::ignore(const std::string& why) {
    entries_.clear();
    log_.write("the picture cache file " + file_.string() + " " + why +
               "; its pictures are painted again");
}

void PictureCacheFile::open() {
    fd_ = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        if (errno != ENOENT)
            log_.write("cannot open the picture cache file " + file_.string() + ": " +
                       durable::errnoText(errno));
        return;
    }
    struct stat info {};
    if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd_);
        fd_ = -1;
        // Moved aside, or the file could never be written in its place: every start would
        // paint every picture again.
        const std::filesystem::path aside = durable::asideName(file_, "corrupt");
        std::error_code error;
        std::filesystem::rename(file_, aside, error);
        ignore(std::string("is not a regular file but ") + durable::kindOf(info.st_mode) +
               (error ? " and cannot be moved aside (" + error.message() + ")"
                      : "; moved aside to " + aside.filename().string()));
        return;
    }
    fileSize_ = static_cast<std::uint64_t>(info.st_size);
    char magic[sizeof kMagic];
    std::uint32_t tableBytes = 0;
    const std::uint64_t head = sizeof magic + sizeof tableBytes;
    if (fileSize_ < head || !readAt(fd_, magic, sizeof magic, 0) ||
        std::memcmp(magic, kMagic, sizeof magic) != 0) {
        ignore("is not one");
        return;
    }
    if (!readAt(fd_, &tableBytes, sizeof tableBytes, sizeof magic) ||
        tableBytes > kMostTableBytes || tableBytes > fileSize_ - head) {
        ignore("is cut short");
        return;
    }
    std::string table(tableBytes, '\0');
    if (!readAt(fd_, table.data(), tableBytes, head)) {
        ignore("cannot be read");
        return;
    }
    TableReader reader(table.data(), table.size());
    std::string stamp;
    std::uint32_t count = 0;
    if (!reader.text(stamp, 256) || !reader.number(count)) {
        ignore("has a damaged table");
        return;
    }
    if (stamp != stamp_) {
        ignore("was made by another version (" + stamp + ")");
        return;
    }
    const std::uint64_t pixelsFrom = head + tableBytes;
    for (std::uint32_t i = 0; i < count; ++i) {
        PictureKey key;
        std::uint32_t flags = 0;
        Entry entry;
        if (!reader.text(key.path, kLongestPath) || !reader.number(key.width) ||
            !reader.number(key.height) || !reader.number(key.textureWidth) ||
            !reader.number(key.textureHeight) || !reader.number(key.stripMiddle) ||
            !reader.number(flags) || !reader.number(entry.offset) ||
            !reader.number(entry.checksum)) {
            ignore("has a damaged table");
            return;
        }
        auto side = [](int v) { return v >= 1 && v <= kLargestSide; };
        if (!side(key.width) || !side(key.height) || !side(key.textureWidth) ||
            !side(key.textureHeight) || key.stripMiddle < 0 || key.stripMiddle > kLargestSide ||
            flags > 1) {
            ignore("has a picture of impossible size");
            return;
        }
        const std::uint64_t bytes = pixelBytes(key);
        if (entry.offset < pixelsFrom || entry.offset > fileSize_ ||
            bytes > fileSize_ - entry.offset) {
            ignore("is cut short");
            return;
        }
        entry.opaque = flags == 1;
        entries_[std::move(key)] = entry;
    }
    if (!reader.done()) ignore("has a damaged table");
}

bool PictureCacheFile::read(const PictureKey& key, std::uint32_t* rows, int pitchWords,
                            bool& opaque) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (damaged_) return false;
    }
    auto found = entries_.find(key);
    if (found == entries_.end() || pitchWords < key.textureWidth) return false;
    const Entry& entry = found->second;
    const std::size_t rowBytes = static_cast<std::size_t>(key.textureWidth) * 4;
    bool ok = true;
    if (pitchWords == key.textureWidth) {
        ok = readAt(fd_, rows, rowBytes * key.textureHeight, entry.offset);
    } else {
        for (int y = 0; ok && y < key.textureHeight; ++y)
            ok = readAt(fd_, rows + static_cast<std::size_t>(y) * pitchWords, rowBytes,
                        entry.offset + rowBytes * y);
    }
    if (ok &&
        pictureChecksum(rows, pitchWords, key.textureWidth, key.textureHeight) == entry.checksum) {
        opaque = entry.opaque;
        return true;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (!damaged_) {
        damaged_ = true;
        log_.write("the picture cache file " + file_.string() + " has damaged pixels (" + key.path +
                   "); its pictures are painted again");
    }
    return false;
}

void PictureCacheFile::add(const PictureKey& key, const std::uint32_t* rows, int pitchWords,
                           bool opaque) {
    if (!collecting_) return;
    Pending picture{key, {}, opaque};
    picture.pixels.resize(static_cast<std::size_t>(key.textureWidth) * key.textureHeight);
    for (int y = 0; y < key.textureHeight; ++y)
        std::memcpy(picture.pixels.data() + static_cast<std::size_t>(y) * key.textureWidth,
                    rows + static_cast<std::size_t>(y) * pitchWords,
                    static_cast<std::size_t>(key.textureWidth) * 4);
    pending_.push_back(std::move(picture));
}

void PictureCacheFile::writeInBackground() {
    if (!collecting_) return;
    collecting_ = false;
    if (pending_.empty() && !damaged_) return;
    writer_ =
        std::thread([this, pending = std::move(pending_)]() mutable { write(std::move(pending)); });
}

void PictureCacheFile::waitForWrite() {
    if (writer_.joinable()) writer_.join();
}

void PictureCacheFile::write(std::vector<Pending> pending) {
    // The pictures of the old file that are still good come along (another window size, another
    // screen), read back and checked as for drawing.
    bool damaged;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        damaged = damaged_;
    }
    std::uint64_t total = 0;
    for (const Pending& p : pending) total += pixelBytes(p.key);
    if (!damaged) {
        for (const auto& [key, entry] : entries_) {
            bool isNew = false;
            for (const Pending& p : pending) isNew = isNew || !(p.key < key || key < p.key);
            if (isNew || total + pixelBytes(key) > kMostPixelBytes) continue;
            Pending old{key, std::vector<std::uint32_t>(pixelBytes(key) / 4), entry.opaque};
            bool opaque = false;
            if (!read(key, old.pixels.data(), key.textureWidth, opaque)) break;
            total += pixelBytes(key);
            pending.push_back(std::move(old));
        }
    }
    std::string table;
    putText(table, stamp_);
    put(table, static_cast<std::uint32_t>(pending.size()));
    std::size_t tableBytes = table.size();
    for (const Pending& p : pending) tableBytes += 4 + p.key.path.size() + 6 * 4 + 2 * 8;
    std::uint64_t offset = sizeof kMagic + 4 + tableBytes;
    for (const Pending& p : pending) {
        putText(table, p.key.path);
        for (int v : {p.key.width, p.key.height, p.key.textureWidth, p.key.textureHeight,
                      p.key.stripMiddle})
            put(table, static_cast<std::int32_t>(v));
        put(table, static_cast<std::uint32_t>(p.opaque ? 1 : 0));
        put(table, offset);
        put(table, pictureChecksum(p.pixels.data(), p.key.textureWidth, p.key.textureWidth,
                                   p.key.textureHeight));
        offset += pixelBytes(p.key);
    }
    std::string out(kMagic, sizeof kMagic);
    put(out, static_cast<std::uint32_t>(table.size()));
    out += table;
    out.reserve(offset);
    for (Pending& p : pending) {
        out.append(reinterpret_cast<const char*>(p.pixels.data()), pixelBytes(p.key));
        std::vector<std::uint32_t>().swap(p.pixels);
    }
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    durable::WriteResult result = durable::writeFile(file_, out);
    if (!result.written) {
        std::lock_guard<std::mutex> lock(mutex_);
        log_.write("cannot write the picture cache file " + file_.string() + " (" + result.step +
                   "): " + durable::errnoText(result.error));
    }
}

}  // namespace jl::sdl

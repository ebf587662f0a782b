// The picture cache file: a table of the pictures and texts it holds, then their packed pixels.
//   "JLPICTS2", u32 bytes of the table; the table: u32 length and the stamp, u32 pictures, and
//   for each: u32 length and the asset path, i32 width, height, textureWidth, textureHeight,
//   stripMiddle, u32 flags (1: opaque), u64 offset of its pixels, u64 checksum of its pixels;
//   then u32 texts, and for each: u32 length and the text, u32 flags (1: bold), i32 pixelSize,
//   wrapWidth, boxHeight, u32 colour, i32 width, height and pixel size as rendered, u64 offset,
//   u64 checksum; last, u64 checksum of the table's bytes before it.
// Numbers are in the machine's own byte order: the file never leaves the machine, and one made
// elsewhere fails its checks like any other foreign file. The table is checked whole when the
// file opens; a picture's pixels only when it is read, so a start pays for those it draws.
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

// Checked before memory is set aside for the table, so a damaged length cannot ask for gigabytes.
constexpr std::uint32_t kMostTableBytes = 4u << 20;
constexpr int kLargestSide = 8192;
constexpr std::uint32_t kLongestPath = 1024;
// Longer texts (whole paragraphs) are rendered each time.
constexpr std::uint32_t kLongestText = 2048;
// The file is kept below this; pictures past it are painted each time.
constexpr std::uint64_t kMostPixelBytes = 192ull << 20;

// Reads the table with a check on every length before it is used.
class TableReader {
  public:
    TableReader(const char* data, std::size_t size) : data_(data), size_(size) {}
    template <class T>
    bool number(T& value) {
        // Written as a subtraction because at_ never passes size_, so it cannot wrap, while a sum
        // with a huge length might.
        if (size_ - at_ < sizeof(T)) return false;
        std::memcpy(&value, data_ + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    // The length is held against both the caller's limit and the bytes left before anything is
    // copied. After a false the position may already be past the length, so the reader is of no
    // further use.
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

// The size of T is the size in the file, which is why callers cast to fixed-width types: a
// std::size_t put where four bytes are expected would shift everything after it.
template <class T>
void put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

void putText(std::string& out, const std::string& text) {
    put(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

// Uses pread, which leaves the descriptor's own position alone, so the writer thread and the
// drawing side can read through the same fd_. Short reads are continued and interrupted ones
// repeated; the end of the file before all bytes have come is a failure.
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

std::uint64_t pixelBytes(int width, int height) {
    return static_cast<std::uint64_t>(width) * height * 4;
}

// Four lanes of eight bytes each, so that the multiplications do not wait on each other; each
// step is a bijection of its lane, so a single damaged word always changes the sum.
class Checksum {
  public:
    // A row of 11 pixels, 44 bytes, goes through one round of four lanes, then one word into lane
    // 0 and four single bytes into lane 1. Because the tail is handled per call, the same bytes
    // split differently over calls can give another sum.
    void add(const unsigned char* at, std::size_t size) {
        bytes_ += size;
        for (; size >= 32; at += 32, size -= 32) {
            for (int k = 0; k < 4; ++k) lane_[k] = step(lane_[k], load(at + 8 * k));
        }
        for (; size >= 8; at += 8, size -= 8) lane_[0] = step(lane_[0], load(at));
        for (; size > 0; ++at, --size) lane_[1] = step(lane_[1], *at);
    }
    // Starts from the byte count, so inputs of different length begin the final mix differently,
    // then folds in the lanes in order.
    std::uint64_t value() const {
        std::uint64_t sum = bytes_;
        for (std::uint64_t l : lane_) sum = step(sum, l);
        return sum ^ (sum >> 31);
    }

  private:
    static std::uint64_t load(const unsigned char* at) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        return word;
    }
    // The xor, the rotation by 29 bits and the multiplication by an odd number can each be undone,
    // which keeps two different lanes different after the same word.
    static std::uint64_t step(std::uint64_t lane, std::uint64_t word) {
        lane ^= word;
        return ((lane << 29) | (lane >> 35)) * 0x9e3779b97f4a7c15ull;
    }
    std::uint64_t lane_[4] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull, 0x9e3779b97f4a7c15ull,
                              0x7f4a7c159e3779b9ull};
    std::uint64_t bytes_ = 0;
};

}  // namespace

// Sums just the first width words of each row, so the same pixels give the same value whatever the
// pitch. That lets a sum made from tightly packed pixels be checked against rows with padding. The
// pitch counts 32-bit words, not bytes.
std::uint64_t pictureChecksum(const std::uint32_t* rows, int pitchWords, int width, int height) {
    Checksum sum;
    for (int y = 0; y < height; ++y)
        sum.add(
            reinterpret_cast<const unsigned char*>(rows + static_cast<std::size_t>(y) * pitchWords),
            static_cast<std::size_t>(width) * 4);
    return sum.value();
}

std::uint64_t bytesChecksum(const void* bytes, std::size_t size) {
    Checksum sum;
    sum.add(static_cast<const unsigned char*>(bytes), size);
    return sum.value();
}

// A relative or empty XDG_CACHE_HOME is passed over in favour of HOME. With neither usable the
// result is an empty string, which the caller must handle as no folder.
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

// The writer thread reads the old file through fd_, so it has to end before the descriptor is
// closed; a thread still joinable at destruction would also end the program. Pictures added since
// the last writeInBackground are dropped.
PictureCacheFile::~PictureCacheFile() {
    waitForWrite();
    if (fd_ >= 0) close(fd_);
}

// Empties both maps, including entries already taken from a table that turned out bad further on,
// so each later lookup misses and the caller paints. The descriptor stays open until reopen() or
// the destructor.
void PictureCacheFile::ignore(const std::string& why) {
    entries_.clear();
    texts_.clear();
    log_.write("the picture cache file " + file_.string() + " " + why +
               "; its pictures are painted again");
}

void PictureCacheFile::open() {
    // O_NONBLOCK keeps the open from waiting for a writer if the path is a named pipe; the check
    // for a regular file comes after it. A missing file is the normal first start and is not
    // logged.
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
    // Compares all but the last byte of the magic. That last byte is the layout and is tested
    // separately below, so an older or newer layout gets its own message instead of being called a
    // foreign file.
    if (fileSize_ < head || !readAt(fd_, magic, sizeof magic, 0) ||
        std::memcmp(magic, kMagic, sizeof magic - 1) != 0) {
        ignore("is not one");
        return;
    }
    if (magic[sizeof magic - 1] != kMagic[sizeof magic - 1]) {
        ignore("was made by another version (layout " + std::string(1, magic[sizeof magic - 1]) +
               ")");
        return;
    }
    // The subtraction cannot wrap, since a file shorter than head was turned away above.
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
    readTable(table, head + tableBytes);
}

// Takes the whole table or nothing: whichever check fails, ignore() also drops the entries read so
// far. The last eight bytes are the checksum of the rest, and pixelsFrom is the first byte after
// the table.
void PictureCacheFile::readTable(const std::string& table, std::uint64_t pixelsFrom) {
    std::uint64_t sealed = 0;
    if (table.size() < sizeof sealed) {
        ignore("has a damaged table");
        return;
    }
    const std::size_t body = table.size() - sizeof sealed;
    std::memcpy(&sealed, table.data() + body, sizeof sealed);
    TableReader reader(table.data(), body);
    std::string stamp;
    std::uint32_t count = 0;
    if (!reader.text(stamp, 256) || !reader.number(count)) {
        ignore("has a damaged table");
        return;
    }
    // Compared before the checksum, so a file with another stamp is reported as another version
    // whatever the state of its remaining table.
    if (stamp != stamp_) {
        ignore("was made by another version (" + stamp + ")");
        return;
    }
    if (bytesChecksum(table.data(), body) != sealed) {
        ignore("has a damaged table");
        return;
    }
    auto side = [](int v) { return v >= 1 && v <= kLargestSide; };
    // Pixels lie past the table and inside the file.
    auto inside = [&](const Entry& entry) {
        // Needs sides already checked to lie in 1 to 8192. The test subtracts instead of adding
        // offset and size, which could overflow: with a file of 1000 bytes and an offset of 900, a
        // picture of 200 bytes is refused because just 100 remain.
        const std::uint64_t bytes = pixelBytes(entry.width, entry.height);
        return entry.offset >= pixelsFrom && entry.offset <= fileSize_ &&
               bytes <= fileSize_ - entry.offset;
    };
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
        if (!side(key.width) || !side(key.height) || !side(key.textureWidth) ||
            !side(key.textureHeight) || key.stripMiddle < 0 || key.stripMiddle > kLargestSide ||
            flags > 1) {
            ignore("has a picture of impossible size");
            return;
        }
        // The stored pixels have the texture's size, which the key holds apart from its width and
        // height.
        entry.width = key.textureWidth;
        entry.height = key.textureHeight;
        if (!inside(entry)) {
            ignore("is cut short");
            return;
        }
        entry.opaque = flags == 1;
        entries_[std::move(key)] = entry;
    }
    if (!reader.number(count)) {
        ignore("has a damaged table");
        return;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        TextKey key;
        std::uint32_t flags = 0;
        Entry entry;
        if (!reader.text(key.text, kLongestText) || !reader.number(flags) ||
            !reader.number(key.pixelSize) || !reader.number(key.wrapWidth) ||
            !reader.number(key.boxHeight) || !reader.number(key.colour) ||
            !reader.number(entry.look.width) || !reader.number(entry.look.height) ||
            !reader.number(entry.look.pixelSize) || !reader.number(entry.offset) ||
            !reader.number(entry.checksum)) {
            ignore("has a damaged table");
            return;
        }
        // Zero is allowed for the wrap width and the box height, but the font size and the
        // rendered size must be at least 1.
        if (key.text.empty() || flags > 1 || !side(key.pixelSize) || key.wrapWidth < 0 ||
            key.wrapWidth > kLargestSide || key.boxHeight < 0 || key.boxHeight > kLargestSide ||
            !side(entry.look.width) || !side(entry.look.height) || !side(entry.look.pixelSize)) {
            ignore("has a text of impossible size");
            return;
        }
        key.bold = flags == 1;
        entry.width = entry.look.width;
        entry.height = entry.look.height;
        if (!inside(entry)) {
            ignore("is cut short");
            return;
        }
        texts_[std::move(key)] = entry;
    }
    // Bytes left over mean the counts and the contents disagree, so even entries that read well
    // are dropped.
    if (!reader.done()) ignore("has a damaged table");
}

// Reads straight into the caller's rows and checks the sum afterwards, so after a false the rows
// may hold bad or partial pixels and must be painted over. Once one picture fails, damaged_ makes
// later reads refuse at once until reopen() clears it. The mutex guards damaged_ because the
// writer thread comes through here too.
bool PictureCacheFile::readPixels(const Entry& entry, const std::string& what, std::uint32_t* rows,
                                  int pitchWords) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (damaged_) return false;
    }
    // A pitch too narrow for the picture is the caller's mismatch, not damage, so damaged_ is left
    // alone.
    if (pitchWords < entry.width) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(entry.width) * 4;
    bool ok = true;
    // Rows without padding come in with one read; otherwise each row is read by itself, so the
    // padding between rows is not overwritten.
    if (pitchWords == entry.width) {
        ok = readAt(fd_, rows, rowBytes * entry.height, entry.offset);
    } else {
        for (int y = 0; ok && y < entry.height; ++y)
            ok = readAt(fd_, rows + static_cast<std::size_t>(y) * pitchWords, rowBytes,
                        entry.offset + rowBytes * y);
    }
    if (ok && pictureChecksum(rows, pitchWords, entry.width, entry.height) == entry.checksum)
        return true;
    std::lock_guard<std::mutex> lock(mutex_);
    // Tested again under the lock, as the other thread may have found damage during the read; the
    // message is logged once for each opened file.
    if (!damaged_) {
        damaged_ = true;
        log_.write("the picture cache file " + file_.string() + " has damaged pixels (" + what +
                   "); its pictures are painted again");
    }
    return false;
}

// Sets opaque just on success; a false leaves it as the caller had it.
bool PictureCacheFile::read(const PictureKey& key, std::uint32_t* rows, int pitchWords,
                            bool& opaque) {
    auto found = entries_.find(key);
    if (found == entries_.end() || !readPixels(found->second, key.path, rows, pitchWords))
        return false;
    opaque = found->second.opaque;
    return true;
}

// The pointer leads into texts_, so it must not be kept across writeInBackground, which may reopen
// the file and clear that map.
const TextLook* PictureCacheFile::findText(const TextKey& key) const {
    auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second.look;
}

bool PictureCacheFile::readText(const TextKey& key, std::uint32_t* rows, int pitchWords) {
    auto found = texts_.find(key);
    return found != texts_.end() &&
           readPixels(found->second, "the text \"" + key.text + "\"", rows, pitchWords);
}

// Packs the rows without their padding into memory of its own, so the caller's buffer may change
// or go away before the writer thread gets to it.
PictureCacheFile::Pending PictureCacheFile::copied(Entry entry, const std::uint32_t* rows,
                                                   int pitchWords) {
    Pending pending{entry, {}};
    pending.pixels.resize(static_cast<std::size_t>(entry.width) * entry.height);
    for (int y = 0; y < entry.height; ++y)
        std::memcpy(pending.pixels.data() + static_cast<std::size_t>(y) * entry.width,
                    rows + static_cast<std::size_t>(y) * pitchWords,
                    static_cast<std::size_t>(entry.width) * 4);
    return pending;
}

// The rows must hold textureWidth by textureHeight pixels, the size taken from the key. Adding the
// same key again before a write replaces the earlier pixels.
void PictureCacheFile::add(const PictureKey& key, const std::uint32_t* rows, int pitchWords,
                           bool opaque) {
    if (!collecting_) return;
    Entry entry;
    entry.width = key.textureWidth;
    entry.height = key.textureHeight;
    entry.opaque = opaque;
    pending_.pictures[key] = copied(entry, rows, pitchWords);
}

void PictureCacheFile::addText(const TextKey& key, const TextLook& look, const std::uint32_t* rows,
                               int pitchWords) {
    // Keeps to the limits that readTable checks: one text outside them would make the next opening
    // discard the entire file.
    auto side = [](int v) { return v >= 1 && v <= kLargestSide; };
    if (!collecting_ || key.text.empty() || key.text.size() > kLongestText || !side(look.width) ||
        !side(look.height) || !side(look.pixelSize) || !side(key.pixelSize))
        return;
    Entry entry;
    entry.width = look.width;
    entry.height = look.height;
    entry.look = look;
    pending_.texts[key] = copied(entry, rows, pitchWords);
}

void PictureCacheFile::writeInBackground() {
    if (!collecting_) return;
    // A finished thread stays joinable until it is joined, so written_ tells whether the join
    // would return at once or hold up the caller for the rest of the write.
    if (writer_.joinable()) {
        // The last write is still under way: what was added since waits for the next call.
        if (!written_.load(std::memory_order_acquire)) return;
        writer_.join();
    }
    // Damage counts as work even with nothing new, so that a bad file gets replaced. No lock is
    // needed here, as the writer has been joined.
    if (pending_.pictures.empty() && pending_.texts.empty() && !damaged_) return;
    // After an earlier write, fd_ and the maps still belong to the file from before it. Without
    // reopening, the pictures that write stored would not be carried into the next one. This has
    // to come after the join, since the writer reads the same members.
    if (writes_ > 0) reopen();
    // The batch at hand still goes out on the last permitted write; from then on add() and
    // addText() return at once and copy nothing.
    if (++writes_ >= kMostWrites) collecting_ = false;
    // Cleared before the thread starts; done later, it could wipe out the true set by a thread
    // that finished quickly.
    written_.store(false, std::memory_order_release);
    writer_ = std::thread([this, batch = std::move(pending_)]() mutable {
        write(std::move(batch));
        written_.store(true, std::memory_order_release);
    });
    // The thread has taken the contents by move, which leaves the old batch in an unspecified
    // state, so a fresh one is put in its place.
    pending_ = Batch{};
}

void PictureCacheFile::reopen() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    fileSize_ = 0;
    entries_.clear();
    texts_.clear();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        damaged_ = false;
    }
    open();
}

void PictureCacheFile::waitForWrite() {
    if (writer_.joinable()) writer_.join();
}

// Runs on the writer thread. It reads entries_, texts_ and fd_ without a lock, which holds because
// they change in reopen(), called after this thread has been joined. The batch is filled up with
// old entries, then the table is built with offsets worked out ahead, then the pixels follow.
void PictureCacheFile::write(Batch batch) {
    // The pictures and texts of the old file that are still good come along (another window
    // size, another screen), read back and checked as for drawing.
    bool damaged;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        damaged = damaged_;
    }
    std::uint64_t total = 0;
    for (const auto& [key, p] : batch.pictures) total += pixelBytes(p.entry.width, p.entry.height);
    for (const auto& [key, p] : batch.texts) total += pixelBytes(p.entry.width, p.entry.height);
    auto keepOld = [&](const auto& old, auto& into, const auto& name) {
        for (const auto& [key, entry] : old) {
            const std::uint64_t bytes = pixelBytes(entry.width, entry.height);
            // New pixels win over old ones with the same key and are not themselves cut by the
            // limit. An old picture that does not fit is skipped, but a smaller one may still go
            // in: at 190 MiB one of 4 MiB is passed over and one of 1 MiB is kept.
            if (damaged || into.count(key) || total + bytes > kMostPixelBytes) continue;
            Pending kept{entry, std::vector<std::uint32_t>(bytes / 4)};
            if (!readPixels(entry, name(key), kept.pixels.data(), entry.width)) {
                // Old pictures kept so far have passed their checksums and stay; the remaining
                // ones, and the old texts if they are still to come, are left out.
                damaged = true;
                return;
            }
            total += bytes;
            into.emplace(key, std::move(kept));
        }
    };
    keepOld(entries_, batch.pictures, [](const PictureKey& key) { return key.path; });
    keepOld(texts_, batch.texts,
            [](const TextKey& key) { return "the text \"" + key.text + "\""; });

    // The size must match what is put below byte for byte, because the pixel offsets are fixed
    // before the table exists. The fixed part is the stamp with its length, two counts and the
    // checksum. A picture with a path of 20 bytes takes 4 + 20 + 24 + 16 = 64.
    std::size_t tableBytes = 4 + stamp_.size() + 4 + 4 + 8;
    for (const auto& [key, p] : batch.pictures) tableBytes += 4 + key.path.size() + 6 * 4 + 2 * 8;
    for (const auto& [key, p] : batch.texts) tableBytes += 4 + key.text.size() + 8 * 4 + 2 * 8;
    std::uint64_t offset = sizeof kMagic + 4 + tableBytes;
    // Writes the current offset and then moves it past these pixels, so the pixels must later be
    // appended in the same order: pictures first, then texts.
    auto place = [&](std::string& table, const Pending& p) {
        put(table, offset);
        put(table, pictureChecksum(p.pixels.data(), p.entry.width, p.entry.width, p.entry.height));
        offset += pixelBytes(p.entry.width, p.entry.height);
    };
    std::string table;
    putText(table, stamp_);
    put(table, static_cast<std::uint32_t>(batch.pictures.size()));
    for (const auto& [key, p] : batch.pictures) {
        putText(table, key.path);
        for (int v : {key.width, key.height, key.textureWidth, key.textureHeight, key.stripMiddle})
            put(table, static_cast<std::int32_t>(v));
        put(table, static_cast<std::uint32_t>(p.entry.opaque ? 1 : 0));
        place(table, p);
    }
    put(table, static_cast<std::uint32_t>(batch.texts.size()));
    for (const auto& [key, p] : batch.texts) {
        putText(table, key.text);
        put(table, static_cast<std::uint32_t>(key.bold ? 1 : 0));
        for (int v : {key.pixelSize, key.wrapWidth, key.boxHeight})
            put(table, static_cast<std::int32_t>(v));
        put(table, key.colour);
        for (int v : {p.entry.look.width, p.entry.look.height, p.entry.look.pixelSize})
            put(table, static_cast<std::int32_t>(v));
        place(table, p);
    }
    // The sum is worked out before put() appends it, so it covers the bytes before it and not
    // itself.
    put(table, bytesChecksum(table.data(), table.size()));
    std::string out(kMagic, sizeof kMagic);
    put(out, static_cast<std::uint32_t>(table.size()));
    out += table;
    // By now offset has moved past the last pixels and equals the size of the finished file, so
    // the string grows once.
    out.reserve(offset);
    auto append = [&](auto& pending) {
        for (auto& [key, p] : pending) {
            out.append(reinterpret_cast<const char*>(p.pixels.data()),
                       pixelBytes(p.entry.width, p.entry.height));
            // Swapping with an empty vector gives the memory back at once, where clear() would
            // keep it until the batch ends.
            std::vector<std::uint32_t>().swap(p.pixels);
        }
    };
    append(batch.pictures);
    append(batch.texts);
    std::error_code error;
    // The error is not looked at; the result of writeFile below decides whether a failure is
    // logged.
    std::filesystem::create_directories(file_.parent_path(), error);
    durable::WriteResult result = durable::writeFile(file_, out);
    if (!result.written) {
        // Held while logging because readPixels writes its damage message under the same mutex,
        // possibly from the drawing side at this moment.
        std::lock_guard<std::mutex> lock(mutex_);
        log_.write("cannot write the picture cache file " + file_.string() + " (" + result.step +
                   "): " + durable::errnoText(result.error));
    }
}

}  // namespace jl::sdl

// The PNG encoder: signature, IHDR, IDATs of the zlib stream of the filtered rows, IEND.
#include "sdl/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace jl::sdl {

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    return static_cast<std::uint32_t>(::crc32_z(crc, data, size));
}

std::uint32_t adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler) {
    return static_cast<std::uint32_t>(::adler32_z(adler, data, size));
}

namespace {

// Writes the file in pieces as it goes, so no copy of the whole picture is held: the chunk
// checksums run along with the bytes.
class PngStream {
  public:
    explicit PngStream(const std::function<void(const std::uint8_t*, std::size_t)>& sink)
        : sink_(sink) {}

    void raw(const std::uint8_t* data, std::size_t size) {
        if (inChunk_) crc_ = crc32(data, size, crc_);
        sink_(data, size);
    }
    void big32(std::uint32_t v) {
        std::uint8_t b[4] = {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                             static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
        raw(b, 4);
    }
    void chunk(const char* type, const std::uint8_t* data, std::size_t size) {
        big32(static_cast<std::uint32_t>(size));
        inChunk_ = true;
        crc_ = 0;
        raw(reinterpret_cast<const std::uint8_t*>(type), 4);
        if (size > 0) raw(data, size);
        inChunk_ = false;
        big32(crc_);
    }

  private:
    const std::function<void(const std::uint8_t*, std::size_t)>& sink_;
    bool inChunk_ = false;
    std::uint32_t crc_ = 0;
};

// Bands are compressed on helper threads where there are threads; a browser build without them
// (the page's icons are painted under node) compresses each band when it is written.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr std::launch kBandPolicy = std::launch::deferred;
#else
constexpr std::launch kBandPolicy = std::launch::async | std::launch::deferred;
#endif

// A band of rows as a piece of one deflate stream: the pieces are filtered and compressed apart
// from each other (so several at once), each ending on a byte boundary, and laid end to end.
struct Piece {
    // Each row as its filter byte and its RGB bytes, behind the last row of the band above.
    std::vector<std::uint8_t> rows;
    std::vector<std::uint8_t> packed;  // room for the worst case; packedSize of it used
    std::size_t packedSize = 0;
    std::size_t size = 0;     // of the filtered rows
    std::uint32_t adler = 1;  // of the filtered rows alone
    bool last = false;
};

// The compressors of one picture, kept for the next band once one is done: starting a fresh one
// costs about as much as compressing a band.
class Compressors {
  public:
    Compressors() = default;
    Compressors(const Compressors&) = delete;
    Compressors& operator=(const Compressors&) = delete;
    ~Compressors() {
        for (auto& z : idle_) deflateEnd(z.get());
    }
    std::unique_ptr<z_stream> take() {
        {
            std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                std::unique_ptr<z_stream> z = std::move(idle_.back());
                idle_.pop_back();
                deflateReset(z.get());
                return z;
            }
        }
        auto z = std::make_unique<z_stream>();
        // Raw deflate: the zlib header and the checksum of the whole go around the pieces.
        // The fastest level: it still finds the runs of a screen and makes the file about a
        // third of what plain repeats of the pixel before would.
        if (deflateInit2(z.get(), 1, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("the PNG compressor cannot start");
        return z;
    }
    void give(std::unique_ptr<z_stream> z) {
        std::lock_guard lock(mutex_);
        idle_.push_back(std::move(z));
    }

  private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<z_stream>> idle_;
};

void compress(Piece& piece, std::size_t rowBytes, Compressors& compressors) {
    // The "up" filter, from the bottom row upwards so that each row still sees the one above:
    // each byte less the one above it. Screens are mostly flat colour, so most of a row turns
    // to zeros or repeats the pixel before, which the fastest level finds.
    const std::size_t stride = rowBytes + 1;
    for (std::size_t at = piece.rows.size() - stride; at >= stride; at -= stride) {
        std::uint8_t* row = piece.rows.data() + at;
        const std::uint8_t* above = row - stride;
        row[0] = 2;
        for (std::size_t i = 1; i <= rowBytes; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] - above[i]);
    }
    const std::uint8_t* rows = piece.rows.data() + stride;
    piece.size = piece.rows.size() - stride;
    piece.adler = adler32(rows, piece.size);

    std::unique_ptr<z_stream> z = compressors.take();
    const std::size_t room = deflateBound(z.get(), piece.size) + 16;
    if (piece.packed.size() < room) piece.packed.resize(room);
    z->next_in = const_cast<std::uint8_t*>(rows);
    z->avail_in = static_cast<uInt>(piece.size);
    z->next_out = piece.packed.data();
    z->avail_out = static_cast<uInt>(piece.packed.size());
    // A sync flush ends the piece on a byte boundary; the last one closes the stream.
    deflate(z.get(), piece.last ? Z_FINISH : Z_SYNC_FLUSH);
    piece.packedSize = piece.packed.size() - z->avail_out;
    compressors.give(std::move(z));
}

}  // namespace

void encodePngRows(int width, int height, const std::function<const std::uint32_t*(int)>& rowOf,
                   const std::function<void(const std::uint8_t*, std::size_t)>& sink) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    PngStream out(sink);
    constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.raw(kSignature, sizeof kSignature);

    std::uint8_t header[13] = {};
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(width) >> (24 - 8 * i));
        header[4 + i] =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(height) >> (24 - 8 * i));
    }
    header[8] = 8;  // 8 bits a channel
    header[9] = 2;  // RGB; deflate, the standard filters and no interlace are the zeros after
    out.chunk("IHDR", header, sizeof header);

    // Bands of about 128 KB of rows are filtered and compressed on helper threads, a few at a
    // time, and written out in order as they finish: the frame is never held whole.
    const std::size_t stride = rowBytes + 1;
    const int bandRows = static_cast<int>(std::max<std::size_t>(1, (128 << 10) / stride));
    const std::size_t inFlight = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    Compressors compressors;
    std::deque<std::future<Piece>> pending;
    std::vector<Piece> spare;  // written pieces, whose buffers the next bands reuse
    std::vector<std::uint8_t> stream{0x78, 0x01};  // the zlib header: deflate, 32 KB window
    std::uint32_t adler = 1;
    auto writeOldest = [&] {
        Piece piece = pending.front().get();
        pending.pop_front();
        adler = static_cast<std::uint32_t>(
            adler32_combine(adler, piece.adler, static_cast<z_off_t>(piece.size)));
        stream.insert(stream.end(), piece.packed.begin(),
                      piece.packed.begin() + static_cast<std::ptrdiff_t>(piece.packedSize));
        if (piece.last) {
            for (int shift = 24; shift >= 0; shift -= 8)
                stream.push_back(static_cast<std::uint8_t>(adler >> shift));
        }
        out.chunk("IDAT", stream.data(), stream.size());
        stream.clear();
        spare.push_back(std::move(piece));
    };

    Piece band;
    band.rows.assign(stride, 0);  // above the first row: zeros
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* pixels = rowOf(y);
        const std::size_t at = band.rows.size();
        band.rows.resize(at + stride);
        std::uint8_t* rgb = band.rows.data() + at + 1;
        for (int x = 0; x < width; ++x) {
            rgb[3 * x] = static_cast<std::uint8_t>(pixels[x] >> 16);
            rgb[3 * x + 1] = static_cast<std::uint8_t>(pixels[x] >> 8);
            rgb[3 * x + 2] = static_cast<std::uint8_t>(pixels[x]);
        }
        band.last = y + 1 == height;
        if ((y + 1) % bandRows != 0 && !band.last) continue;
        if (pending.size() >= inFlight) writeOldest();
        Piece next;
        if (!spare.empty()) {
            next = std::move(spare.back());
            spare.pop_back();
        }
        next.rows.assign(band.rows.end() - static_cast<std::ptrdiff_t>(stride), band.rows.end());
        pending.push_back(std::async(kBandPolicy,
                                     [piece = std::move(band), rowBytes, &compressors]() mutable {
                                         compress(piece, rowBytes, compressors);
                                         return std::move(piece);
                                     }));
        band = std::move(next);
    }
    while (!pending.empty()) writeOldest();

    out.chunk("IEND", nullptr, 0);
}

void encodePng(const std::vector<std::uint32_t>& argb, int width, int height,
               const std::function<void(const std::uint8_t*, std::size_t)>& sink) {
    encodePngRows(
        width, height, [&](int y) { return argb.data() + static_cast<std::size_t>(y) * width; },
        sink);
}

std::vector<std::uint8_t> encodePng(const std::vector<std::uint32_t>& argb, int width, int height) {
    std::vector<std::uint8_t> png;
    encodePng(argb, width, height, [&](const std::uint8_t* data, std::size_t size) {
        png.insert(png.end(), data, data + size);
    });
    return png;
}

bool writePng(const std::string& path, const std::vector<std::uint32_t>& argb, int width,
              int height, std::string* error) {
    return writePngRows(
        path, width, height,
        [&](int y) { return argb.data() + static_cast<std::size_t>(y) * width; }, error);
}

bool writePngRows(const std::string& path, int width, int height,
                  const std::function<const std::uint32_t*(int)>& rowOf, std::string* error) {
    std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool ok = file != nullptr;
    if (file) {
        encodePngRows(width, height, rowOf, [&](const std::uint8_t* data, std::size_t size) {
            if (ok && std::fwrite(data, 1, size, file) != size) ok = false;
        });
        if (std::fclose(file) != 0) ok = false;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
    }
    return ok;
}

}  // namespace jl::sdl

// The PNG encoder: signature, IHDR, one IDAT of stored deflate blocks, IEND.
#include "sdl/PngWriter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

namespace jl::sdl {

namespace {

// Four tables, so the checksum takes four bytes per step.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 4>;

const CrcTables& crcTables() {
    static const CrcTables tables = [] {
        CrcTables t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[0][n] = c;
        }
        for (std::uint32_t n = 0; n < 256; ++n) {
            for (int k = 1; k < 4; ++k) t[k][n] = t[0][t[k - 1][n] & 0xff] ^ (t[k - 1][n] >> 8);
        }
        return t;
    }();
    return tables;
}

}  // namespace

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    const CrcTables& t = crcTables();
    crc = ~crc;
    std::size_t i = 0;
    for (; i + 4 <= size; i += 4) {
        crc ^= std::uint32_t{data[i]} | std::uint32_t{data[i + 1]} << 8 |
               std::uint32_t{data[i + 2]} << 16 | std::uint32_t{data[i + 3]} << 24;
        crc =
            t[3][crc & 0xff] ^ t[2][(crc >> 8) & 0xff] ^ t[1][(crc >> 16) & 0xff] ^ t[0][crc >> 24];
    }
    for (; i < size; ++i) crc = t[0][(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler) {
    constexpr std::uint32_t kMod = 65521;
    std::uint32_t a = adler & 0xffff, b = adler >> 16;
    while (size > 0) {
        // 5552 bytes is the longest run whose sums cannot overflow before the modulo.
        std::size_t run = std::min<std::size_t>(size, 5552);
        size -= run;
        for (std::size_t i = 0; i < run; ++i) {
            a += *data++;
            b += a;
        }
        a %= kMod;
        b %= kMod;
    }
    return b << 16 | a;
}

namespace {

// Writes the file in pieces as it goes, so no copy of the whole picture is held: the checksums
// run along with the bytes.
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
    void beginChunk(const char* type, std::uint32_t length) {
        big32(length);
        inChunk_ = true;
        crc_ = 0;
        raw(reinterpret_cast<const std::uint8_t*>(type), 4);
    }
    void endChunk() {
        inChunk_ = false;
        big32(crc_);
    }

  private:
    const std::function<void(const std::uint8_t*, std::size_t)>& sink_;
    bool inChunk_ = false;
    std::uint32_t crc_ = 0;
};

}  // namespace

void encodePng(const std::vector<std::uint32_t>& argb, int width, int height,
               const std::function<void(const std::uint8_t*, std::size_t)>& sink) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3 + 1;
    const std::size_t rawSize = rowBytes * height;
    const std::size_t blocks = std::max<std::size_t>(1, (rawSize + 65534) / 65535);
    PngStream out(sink);
    constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.raw(kSignature, sizeof kSignature);

    out.beginChunk("IHDR", 13);
    out.big32(static_cast<std::uint32_t>(width));
    out.big32(static_cast<std::uint32_t>(height));
    constexpr std::uint8_t kFormat[] = {8, 2, 0, 0,
                                        0};  // 8-bit RGB, deflate, no filter method, no interlace
    out.raw(kFormat, sizeof kFormat);
    out.endChunk();

    out.beginChunk("IDAT", static_cast<std::uint32_t>(2 + rawSize + 5 * blocks + 4));
    constexpr std::uint8_t kZlib[] = {0x78, 0x01};
    out.raw(kZlib, sizeof kZlib);
    // Rows (each starting with filter 0: none) cut into stored deflate blocks of at most 65535.
    std::vector<std::uint8_t> row(rowBytes);
    std::size_t written = 0, leftInBlock = 0;
    std::uint32_t adler = 1;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* pixels = argb.data() + static_cast<std::size_t>(y) * width;
        row[0] = 0;
        for (int x = 0; x < width; ++x) {
            row[1 + 3 * x] = static_cast<std::uint8_t>(pixels[x] >> 16);
            row[2 + 3 * x] = static_cast<std::uint8_t>(pixels[x] >> 8);
            row[3 + 3 * x] = static_cast<std::uint8_t>(pixels[x]);
        }
        adler = adler32(row.data(), rowBytes, adler);
        for (std::size_t at = 0; at < rowBytes;) {
            if (leftInBlock == 0) {
                std::size_t size = std::min<std::size_t>(rawSize - written, 65535);
                std::uint8_t header[5] = {
                    static_cast<std::uint8_t>(written + size == rawSize ? 1 : 0),
                    static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
                    static_cast<std::uint8_t>(~size), static_cast<std::uint8_t>(~size >> 8)};
                out.raw(header, 5);
                leftInBlock = size;
            }
            std::size_t piece = std::min(leftInBlock, rowBytes - at);
            out.raw(row.data() + at, piece);
            at += piece;
            written += piece;
            leftInBlock -= piece;
        }
    }
    out.big32(adler);
    out.endChunk();

    out.beginChunk("IEND", 0);
    out.endChunk();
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
    std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool ok = file != nullptr;
    if (file) {
        encodePng(argb, width, height, [&](const std::uint8_t* data, std::size_t size) {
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

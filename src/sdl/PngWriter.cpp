// The PNG encoder: signature, IHDR, one IDAT of stored deflate blocks, IEND.
#include "sdl/PngWriter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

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

std::vector<std::uint8_t> encodePng(const std::vector<std::uint32_t>& argb, int width, int height) {
    // The filtered rows first (each row starts with filter 0: none), then the file around them.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3 + 1;
    std::vector<std::uint8_t> raw(rowBytes * height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* out = raw.data() + rowBytes * y;
        const std::uint32_t* row = argb.data() + static_cast<std::size_t>(y) * width;
        *out++ = 0;
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<std::uint8_t>(row[x] >> 16);
            *out++ = static_cast<std::uint8_t>(row[x] >> 8);
            *out++ = static_cast<std::uint8_t>(row[x]);
        }
    }
    const std::size_t blocks = std::max<std::size_t>(1, (raw.size() + 65534) / 65535);
    const std::size_t idat = 2 + raw.size() + 5 * blocks + 4;
    std::vector<std::uint8_t> png(8 + 25 + 12 + idat + 12);
    std::uint8_t* at = png.data();
    auto put = [&](std::uint8_t byte) { *at++ = byte; };
    auto put32 = [&](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) put(static_cast<std::uint8_t>(v >> shift));
    };
    auto endChunk = [&](std::uint8_t* start) {
        put32(crc32(start, static_cast<std::size_t>(at - start)));
    };
    constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (std::uint8_t byte : kSignature) put(byte);

    put32(13);
    std::uint8_t* start = at;
    for (char c : std::string_view("IHDR")) put(static_cast<std::uint8_t>(c));
    put32(static_cast<std::uint32_t>(width));
    put32(static_cast<std::uint32_t>(height));
    for (int byte : {8, 2, 0, 0, 0})
        put(static_cast<std::uint8_t>(byte));  // 8-bit RGB, deflate, no filter method, no interlace
    endChunk(start);

    put32(static_cast<std::uint32_t>(idat));
    start = at;
    for (char c : std::string_view("IDAT")) put(static_cast<std::uint8_t>(c));
    put(0x78);
    put(0x01);
    std::size_t offset = 0;
    do {
        std::size_t size = std::min<std::size_t>(raw.size() - offset, 65535);
        put(offset + size == raw.size() ? 1 : 0);
        put(static_cast<std::uint8_t>(size));
        put(static_cast<std::uint8_t>(size >> 8));
        put(static_cast<std::uint8_t>(~size));
        put(static_cast<std::uint8_t>(~size >> 8));
        std::memcpy(at, raw.data() + offset, size);
        at += size;
        offset += size;
    } while (offset < raw.size());
    put32(adler32(raw.data(), raw.size()));
    endChunk(start);

    put32(0);
    start = at;
    for (char c : std::string_view("IEND")) put(static_cast<std::uint8_t>(c));
    endChunk(start);
    return png;
}

bool writePng(const std::string& path, const std::vector<std::uint32_t>& argb, int width,
              int height, std::string* error) {
    std::vector<std::uint8_t> bytes = encodePng(argb, width, height);
    std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (file && std::fclose(file) != 0) ok = false;
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
    }
    return ok;
}

}  // namespace jl::sdl

// The PNG encoder: signature, IHDR, IDATs of one fixed-code deflate block, IEND.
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
        std::size_t i = 0;
        // Sixteen bytes at a time: b gains sixteen times a plus the bytes weighted by how many
        // steps each is added for; the sums are plain loops the compiler turns into vector code.
        for (; i + 16 <= run; i += 16, data += 16) {
            std::uint32_t sum = 0, weighted = 0;
            for (int k = 0; k < 16; ++k) {
                sum += data[k];
                weighted += static_cast<std::uint32_t>(16 - k) * data[k];
            }
            b += 16 * a + weighted;
            a += sum;
        }
        for (; i < run; ++i) {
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

namespace {

// One fixed-code deflate block. Screens are mostly flat colour, so after the "up" filter most
// bytes repeat the pixel before them: repeats of the last three bytes become matches, the rest
// literals. That makes the file a few percent of the raw rows at little more than a copy's cost.
class FixedDeflate {
  public:
    explicit FixedDeflate(std::vector<std::uint8_t>& out) : out_(out) { bits(3, 1 + (1 << 1)); }

    void literal(unsigned v) {
        const Code& c = codes().symbol[v];
        bits(c.length, c.bits);
    }
    // A copy of the bytes three back, 3..258 long.
    void repeatOfThree(unsigned length) {
        static constexpr unsigned kBase[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr unsigned kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        unsigned i = 28;
        while (kBase[i] > length) --i;
        const Code& c = codes().symbol[257 + i];
        bits(c.length, c.bits);
        bits(kExtra[i], length - kBase[i]);
        bits(5, codes().distanceThree);
    }
    void finish() {
        const Code& c = codes().symbol[256];  // end of block
        bits(c.length, c.bits);
        if (count_ > 0) out_.push_back(static_cast<std::uint8_t>(buffer_));
        buffer_ = count_ = 0;
    }

  private:
    struct Code {
        unsigned bits = 0, length = 0;
    };
    struct Codes {
        std::array<Code, 288> symbol;
        unsigned distanceThree;
    };
    // The fixed codes, reversed once: Huffman codes go most significant bit first.
    static const Codes& codes() {
        static const Codes table = [] {
            auto reversed = [](unsigned value, unsigned length) {
                unsigned r = 0;
                for (unsigned i = 0; i < length; ++i) r |= ((value >> i) & 1) << (length - 1 - i);
                return Code{r, length};
            };
            Codes t{};
            for (unsigned v = 0; v < 288; ++v) {
                if (v < 144)
                    t.symbol[v] = reversed(0x30 + v, 8);
                else if (v < 256)
                    t.symbol[v] = reversed(0x190 + v - 144, 9);
                else if (v < 280)
                    t.symbol[v] = reversed(v - 256, 7);
                else
                    t.symbol[v] = reversed(0xc0 + v - 280, 8);
            }
            t.distanceThree = reversed(2, 5).bits;  // distance code 2: exactly three back
            return t;
        }();
        return table;
    }
    void bits(unsigned length, unsigned value) {
        buffer_ |= static_cast<std::uint64_t>(value) << count_;
        count_ += length;
        while (count_ >= 8) {
            out_.push_back(static_cast<std::uint8_t>(buffer_));
            buffer_ >>= 8;
            count_ -= 8;
        }
    }
    std::vector<std::uint8_t>& out_;
    std::uint64_t buffer_ = 0;
    unsigned count_ = 0;
};

}  // namespace

void encodePngRows(int width, int height, const std::function<const std::uint32_t*(int)>& rowOf,
                   const std::function<void(const std::uint8_t*, std::size_t)>& sink) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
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

    // Compressed bytes leave in chunks of about this size, so the whole file is never held.
    constexpr std::size_t kChunk = 1 << 16;
    std::vector<std::uint8_t> packed{0x78, 0x01};
    packed.reserve(kChunk + 1024);
    auto flush = [&](bool always) {
        if (packed.size() < kChunk && !(always && !packed.empty())) return;
        out.beginChunk("IDAT", static_cast<std::uint32_t>(packed.size()));
        out.raw(packed.data(), packed.size());
        out.endChunk();
        packed.clear();
    };
    FixedDeflate deflate(packed);
    // Each filtered row sits behind three bytes of the row before, which matches may reach.
    std::vector<std::uint8_t> previous(rowBytes, 0), current(rowBytes), filtered(rowBytes + 4, 0);
    std::vector<std::uint32_t> above(static_cast<std::size_t>(width));  // the row above, unpacked
    std::uint32_t adlerA = 1, adlerB = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* pixels = rowOf(y);
        std::uint8_t* f = filtered.data() + 3;
        f[0] = 2;
        std::size_t size = rowBytes + 1;
        bool sameAsAbove = y > 0 && std::equal(pixels, pixels + width, above.begin());
        if (sameAsAbove) {
            // A row like the one above (most of a screen): all zeros after the filter, and
            // zeros leave the first sum alone and add it once each to the second.
            std::fill(f + 1, f + size, std::uint8_t{0});
            constexpr std::uint64_t kMod = 65521;
            adlerA = static_cast<std::uint32_t>((adlerA + 2) % kMod);
            adlerB =
                static_cast<std::uint32_t>((adlerB + adlerA + rowBytes % kMod * adlerA) % kMod);
        } else {
            for (int x = 0; x < width; ++x) {
                current[3 * x] = static_cast<std::uint8_t>(pixels[x] >> 16);
                current[3 * x + 1] = static_cast<std::uint8_t>(pixels[x] >> 8);
                current[3 * x + 2] = static_cast<std::uint8_t>(pixels[x]);
            }
            // Filter "up": each byte less the one above it.
            for (std::size_t i = 0; i < rowBytes; ++i)
                f[1 + i] = static_cast<std::uint8_t>(current[i] - previous[i]);
            std::uint32_t sums = adler32(f, size, adlerB << 16 | adlerA);
            adlerA = sums & 0xffff;
            adlerB = sums >> 16;
            std::swap(previous, current);
            std::copy(pixels, pixels + width, above.begin());
        }
        for (std::size_t i = 0; i < size;) {
            std::size_t run = 0;
            if (y > 0 || i >= 3) {
                std::size_t most = std::min<std::size_t>(258, size - i);
                // Eight bytes compared at a time while they all match.
                while (run + 8 <= most) {
                    std::uint64_t here, back;
                    std::memcpy(&here, f + i + run, 8);
                    std::memcpy(&back, f + i + run - 3, 8);
                    if (here != back) break;
                    run += 8;
                }
                while (run < most && f[i + run] == f[i + run - 3]) ++run;
            }
            if (run >= 3) {
                deflate.repeatOfThree(static_cast<unsigned>(run));
                i += run;
            } else {
                deflate.literal(f[i]);
                ++i;
            }
        }
        std::copy(f + size - 3, f + size, filtered.begin());
        flush(false);
    }
    deflate.finish();
    std::uint32_t adler = adlerB << 16 | adlerA;
    for (int shift = 24; shift >= 0; shift -= 8)
        packed.push_back(static_cast<std::uint8_t>(adler >> shift));
    flush(true);

    out.beginChunk("IEND", 0);
    out.endChunk();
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

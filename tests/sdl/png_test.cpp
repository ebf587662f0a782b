// The PNG writer: its checksums against known values, and files that read back pixel for pixel.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "sdl/PngWriter.h"

namespace jl::sdl {
namespace {

std::uint32_t big32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
           std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// A small inflater for what deflate streams may hold here: stored and fixed-code blocks.
class Inflater {
  public:
    explicit Inflater(const std::vector<std::uint8_t>& in) : in_(in) {}

    std::vector<std::uint8_t> run() {
        std::vector<std::uint8_t> out;
        for (bool last = false; !last && !failed_;) {
            last = bits(1);
            unsigned type = bits(2);
            if (type == 0) {
                bit_ = (bit_ + 7) / 8 * 8;
                std::size_t at = bit_ / 8;
                std::size_t size = in_.at(at) | in_.at(at + 1) << 8;
                EXPECT_EQ(size ^ 0xffff,
                          static_cast<std::size_t>(in_.at(at + 2) | in_.at(at + 3) << 8));
                out.insert(out.end(), in_.begin() + static_cast<long>(at) + 4,
                           in_.begin() + static_cast<long>(at + 4 + size));
                bit_ += (4 + size) * 8;
            } else if (type == 1) {
                fixedBlock(out);
            } else {
                ADD_FAILURE() << "unexpected deflate block type " << type;
                failed_ = true;
            }
        }
        bit_ = (bit_ + 7) / 8 * 8;
        return out;
    }
    std::size_t bytesRead() const { return bit_ / 8; }

  private:
    unsigned bits(unsigned count) {
        unsigned v = 0;
        for (unsigned i = 0; i < count; ++i, ++bit_)
            v |= ((in_.at(bit_ / 8) >> (bit_ % 8)) & 1u) << i;
        return v;
    }
    unsigned code(unsigned count) {  // most significant bit first
        unsigned v = 0;
        for (unsigned i = 0; i < count; ++i) v = v << 1 | bits(1);
        return v;
    }
    unsigned literalOrLength() {
        unsigned v = code(7);
        if (v <= 0x17) return v + 256;
        v = v << 1 | bits(1);
        if (v >= 0x30 && v <= 0xbf) return v - 0x30;
        if (v >= 0xc0 && v <= 0xc7) return v - 0xc0 + 280;
        v = v << 1 | bits(1);
        return v - 0x190 + 144;
    }
    void fixedBlock(std::vector<std::uint8_t>& out) {
        static constexpr unsigned kLength[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                               15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                               67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr unsigned kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        for (;;) {
            unsigned symbol = literalOrLength();
            if (symbol < 256) {
                out.push_back(static_cast<std::uint8_t>(symbol));
                continue;
            }
            if (symbol == 256) return;
            unsigned i = symbol - 257;
            unsigned length = kLength[i] + bits(kLengthExtra[i]);
            unsigned d = code(5);
            unsigned distance = d < 4 ? d + 1 : 0;
            if (d >= 4) {
                unsigned extra = (d - 2) / 2;
                distance = ((2 + (d & 1)) << extra) + 1 + bits(extra);
            }
            if (distance > out.size()) {
                ADD_FAILURE() << "a match reaches before the start";
                failed_ = true;
                return;
            }
            for (unsigned k = 0; k < length; ++k) out.push_back(out[out.size() - distance]);
        }
    }
    const std::vector<std::uint8_t>& in_;
    std::size_t bit_ = 0;
    bool failed_ = false;
};

// Reads back what encodePng writes: checks every chunk's CRC, inflates the rows, checks the
// Adler-32, undoes the row filters and returns the pixels as ARGB words (alpha 255).
std::vector<std::uint32_t> decodePng(const std::vector<std::uint8_t>& png, int& width,
                                     int& height) {
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_EQ(std::memcmp(png.data(), signature, 8), 0);
    std::vector<std::uint8_t> zlib;
    for (std::size_t at = 8; at < png.size();) {
        std::uint32_t length = big32(png, at);
        std::string type(png.begin() + static_cast<long>(at) + 4,
                         png.begin() + static_cast<long>(at) + 8);
        EXPECT_EQ(crc32(png.data() + at + 4, length + 4), big32(png, at + 8 + length)) << type;
        if (type == "IHDR") {
            width = static_cast<int>(big32(png, at + 8));
            height = static_cast<int>(big32(png, at + 12));
        } else if (type == "IDAT") {
            zlib.insert(zlib.end(), png.begin() + static_cast<long>(at) + 8,
                        png.begin() + static_cast<long>(at + 8 + length));
        }
        at += 12 + length;
    }
    EXPECT_EQ((zlib.at(0) << 8 | zlib.at(1)) % 31, 0);
    std::vector<std::uint8_t> deflated(zlib.begin() + 2, zlib.end());
    Inflater inflater(deflated);
    std::vector<std::uint8_t> raw = inflater.run();
    EXPECT_EQ(adler32(raw.data(), raw.size()), big32(deflated, inflater.bytesRead()));
    std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    EXPECT_EQ(raw.size(), (rowBytes + 1) * height);
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> above(rowBytes, 0), row(rowBytes);
    for (int y = 0; y < height && raw.size() >= (rowBytes + 1) * height; ++y) {
        const std::uint8_t* line = raw.data() + static_cast<std::size_t>(y) * (rowBytes + 1);
        EXPECT_TRUE(line[0] == 0 || line[0] == 2) << "filter " << int{line[0]};
        for (std::size_t i = 0; i < rowBytes; ++i)
            row[i] = static_cast<std::uint8_t>(line[1 + i] + (line[0] == 2 ? above[i] : 0));
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = row.data() + x * 3;
            pixels.push_back(0xff000000u | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 |
                             p[2]);
        }
        above = row;
    }
    return pixels;
}

TEST(Png, ChecksumsMatchTheirKnownValues) {
    const char* digits = "123456789";
    EXPECT_EQ(crc32(reinterpret_cast<const std::uint8_t*>(digits), 9), 0xcbf43926u);
    const char* word = "Wikipedia";
    EXPECT_EQ(adler32(reinterpret_cast<const std::uint8_t*>(word), 9), 0x11e60398u);
    // Long runs exercise the modulo taken every few thousand bytes.
    std::vector<std::uint8_t> ones(100000, 0xff);
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : ones) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(adler32(ones.data(), ones.size()), b << 16 | a);
}

TEST(Png, PicturesReadBackExactly) {
    // Noise (nothing repeats), flat colour, bands and runs of every length across rows: the
    // noise of 300 x 200 also spreads over several IDAT chunks.
    auto noise = [](int i, int, int) { return static_cast<std::uint32_t>(i * 2654435761u >> 8); };
    auto flat = [](int, int, int) { return 0x21744au; };
    auto bands = [](int, int x, int y) { return (y / 3 % 2 ? 0x0b3620u : 0x21744au) + x / 50; };
    auto runs = [](int i, int, int) {
        return static_cast<std::uint32_t>((i % 263) / 37 * 0x10203);
    };
    std::uint32_t (*patterns[])(int, int, int) = {noise, flat, bands, runs};
    for (auto pattern : patterns) {
        for (auto [w, h] :
             {std::pair{1, 1}, std::pair{2, 2}, std::pair{7, 3}, std::pair{300, 200}}) {
            std::vector<std::uint32_t> pixels;
            for (int i = 0; i < w * h; ++i)
                pixels.push_back(0xff000000u | pattern(i, i % w, i / w));
            int width = 0, height = 0;
            std::vector<std::uint8_t> png = encodePng(pixels, w, h);
            std::vector<std::uint32_t> back = decodePng(png, width, height);
            EXPECT_EQ(width, w);
            EXPECT_EQ(height, h);
            EXPECT_EQ(back, pixels) << w << "x" << h;
            // A flat picture shrinks to a sliver of its rows.
            if (pattern == flat && w == 300) {
                EXPECT_LT(png.size(), 300u * 200 * 3 / 50);
            }
        }
    }
}

TEST(Png, WritingToAMissingFolderFailsWithAReasonAndLeavesNothing) {
    std::string error;
    EXPECT_FALSE(writePng("/nonexistent-folder/shot.png", {0xff000000u}, 1, 1, &error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos);
    std::string path = std::string(JACKLINE_SDL_TEST_OUTPUT) + "/one.png";
    ASSERT_TRUE(writePng(path, {0xff123456u}, 1, 1, &error)) << error;
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                    std::istreambuf_iterator<char>());
    int w = 0, h = 0;
    EXPECT_EQ(decodePng(bytes, w, h), std::vector<std::uint32_t>{0xff123456u});
    EXPECT_FALSE(std::ifstream(path + ".tmp").good());
}

}  // namespace
}  // namespace jl::sdl

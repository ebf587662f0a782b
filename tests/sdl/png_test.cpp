// The PNG writer: its checksums against known values, and files that read back pixel for pixel.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <zlib.h>

#include "sdl/PngWriter.h"

namespace jl::sdl {
namespace {

std::uint32_t big32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
           std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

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
    // zlib's own inflater checks the stream's Adler-32 and that it ends where the data does.
    std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> raw((rowBytes + 1) * height + 1);
    z_stream z{};
    EXPECT_EQ(inflateInit(&z), Z_OK);
    z.next_in = zlib.data();
    z.avail_in = static_cast<uInt>(zlib.size());
    z.next_out = raw.data();
    z.avail_out = static_cast<uInt>(raw.size());
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(z.avail_in, 0u) << "bytes after the end of the stream";
    // Trimmed by erasing: GCC 12 cannot see that a resize here only shrinks, and warns of a
    // huge fill on the growing path that never runs.
    raw.erase(raw.end() - static_cast<long>(z.avail_out), raw.end());
    inflateEnd(&z);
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
    // Noise (nothing repeats), flat colour, bands and runs of every length across rows. The
    // larger pictures are compressed in several pieces: 300 x 200 in two, 1000 x 300 in seven
    // with a short last one, and rows wider than a piece one row to a piece.
    auto noise = [](int i, int, int) { return static_cast<std::uint32_t>(i * 2654435761u >> 8); };
    auto flat = [](int, int, int) { return 0x21744au; };
    auto bands = [](int, int x, int y) { return (y / 3 % 2 ? 0x0b3620u : 0x21744au) + x / 50; };
    auto runs = [](int i, int, int) {
        return static_cast<std::uint32_t>((i % 263) / 37 * 0x10203);
    };
    std::uint32_t (*patterns[])(int, int, int) = {noise, flat, bands, runs};
    for (auto pattern : patterns) {
        for (auto [w, h] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{7, 3}, std::pair{300, 200},
                            std::pair{1000, 300}, std::pair{50000, 3}}) {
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

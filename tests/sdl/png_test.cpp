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

// Reads back what encodePng writes: checks every chunk's CRC, undoes the stored blocks,
// checks the Adler-32 and returns the RGB rows' pixels as ARGB words (alpha 255).
std::vector<std::uint32_t> decodeStoredPng(const std::vector<std::uint8_t>& png, int& width,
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
    std::vector<std::uint8_t> raw;
    std::size_t at = 2;
    for (bool last = false; !last;) {
        last = zlib[at] & 1;
        std::size_t size = zlib[at + 1] | zlib[at + 2] << 8;
        EXPECT_EQ(size ^ 0xffff, static_cast<std::size_t>(zlib[at + 3] | zlib[at + 4] << 8));
        raw.insert(raw.end(), zlib.begin() + static_cast<long>(at) + 5,
                   zlib.begin() + static_cast<long>(at + 5 + size));
        at += 5 + size;
    }
    EXPECT_EQ(adler32(raw.data(), raw.size()), big32(zlib, at));
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = raw.data() + static_cast<std::size_t>(y) * (width * 3 + 1);
        EXPECT_EQ(row[0], 0);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = row + 1 + x * 3;
            pixels.push_back(0xff000000u | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 |
                             p[2]);
        }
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

TEST(Png, PicturesReadBackExactlyAcrossSeveralStoredBlocks) {
    // 300 x 200 RGB is 180,200 bytes of rows: three stored blocks.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{300, 200}}) {
        std::vector<std::uint32_t> pixels;
        for (int i = 0; i < w * h; ++i)
            pixels.push_back(0xff000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8));
        int width = 0, height = 0;
        std::vector<std::uint32_t> back = decodeStoredPng(encodePng(pixels, w, h), width, height);
        EXPECT_EQ(width, w);
        EXPECT_EQ(height, h);
        EXPECT_EQ(back, pixels);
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
    EXPECT_EQ(decodeStoredPng(bytes, w, h), std::vector<std::uint32_t>{0xff123456u});
    EXPECT_FALSE(std::ifstream(path + ".tmp").good());
}

}  // namespace
}  // namespace jl::sdl

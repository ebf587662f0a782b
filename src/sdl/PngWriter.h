// Writes RGB pictures as PNG files, compressed with zlib.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace jl::sdl {

// The checksums of PNG chunks and of the zlib stream, continued from a previous value.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
std::uint32_t adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler = 1);

// The PNG bytes of an image given as ARGB8888 words, row-major (alpha is dropped), handed to the
// sink piece by piece, or gathered in one buffer.
void encodePng(const std::vector<std::uint32_t>& argb, int width, int height,
               const std::function<void(const std::uint8_t*, std::size_t)>& sink);
std::vector<std::uint8_t> encodePng(const std::vector<std::uint32_t>& argb, int width, int height);
// The same with the rows asked for one at a time, top to bottom (a row pointer need only last
// until the next call), so a frame can be read back in bands.
void encodePngRows(int width, int height, const std::function<const std::uint32_t*(int)>& rowOf,
                   const std::function<void(const std::uint8_t*, std::size_t)>& sink);
// Writes the file through a temporary and a rename; false (with a reason) on failure.
bool writePng(const std::string& path, const std::vector<std::uint32_t>& argb, int width,
              int height, std::string* error = nullptr);
bool writePngRows(const std::string& path, int width, int height,
                  const std::function<const std::uint32_t*(int)>& rowOf,
                  std::string* error = nullptr);

}  // namespace jl::sdl

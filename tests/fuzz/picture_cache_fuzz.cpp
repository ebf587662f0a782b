// The picture cache file's reader under arbitrary bytes. Each input becomes pictures.bin in a
// folder of its own; then:
// - opening it logs at most one line, and every picture of a fixed set is read or refused
//   (reading them all logs at most one more), never read past the file;
// - with one picture added and the file written anew, the next start reads that picture back
//   without a word, and when the old file was sound, the pictures it gave come along.
// The seeds in picture_cache_corpus are files this reader wrote (JACKLINE_FUZZ_SEEDS=FOLDER
// makes them again: the target writes them there and exits).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "platform/Log.h"
#include "sdl/PictureCacheFile.h"

namespace {

namespace fs = std::filesystem;
using jl::sdl::PictureCacheFile;
using jl::sdl::PictureKey;

constexpr const char* kStamp = "fuzz-1";

// The pictures every input is asked for: those the seeds hold, and one they never do.
const std::vector<PictureKey>& keys() {
    static const std::vector<PictureKey> all{
        {"Cards/hq", 4, 6, 4, 6, 0},
        {"Extra/coin", 3, 3, 4, 4, 0},
        {"Extra/panel", 8, 2, 5, 2, 3},
        {"Extra/added", 2, 2, 2, 2, 0},
    };
    return all;
}

std::vector<std::uint32_t> pixelsOf(const PictureKey& key) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(key.textureWidth) *
                                      key.textureHeight);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint32_t>(0x9e3779b9u * (i + 1) + key.path.size());
    return pixels;
}

[[noreturn]] void broken(const std::string& what, std::size_t size) {
    std::fprintf(stderr, "picture cache fuzz: %s (%zu input bytes)\n", what.c_str(), size);
    std::abort();
}

// Which pictures of the set the file gives (read into rows wider than the picture).
std::vector<bool> readAll(PictureCacheFile& cache) {
    std::vector<bool> found;
    for (const PictureKey& key : keys()) {
        std::vector<std::uint32_t> rows(static_cast<std::size_t>(key.textureWidth + 3) *
                                        key.textureHeight);
        bool opaque = false;
        found.push_back(cache.read(key, rows.data(), key.textureWidth + 3, opaque));
    }
    return found;
}

void writeSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    for (std::size_t count = 1; count <= 3; ++count) {
        const fs::path file = folder / ("pictures_" + std::to_string(count));
        fs::remove(file);
        jl::MemoryLog log;
        {
            PictureCacheFile cache(file, kStamp, log);
            for (std::size_t k = 0; k < count; ++k) {
                const std::vector<std::uint32_t> pixels = pixelsOf(keys()[k]);
                cache.add(keys()[k], pixels.data(), keys()[k].textureWidth, k == 0);
            }
            cache.writeInBackground();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* seeds = std::getenv("JACKLINE_FUZZ_SEEDS")) {
        writeSeeds(seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const jl::fuzz::ScratchFolder& scratch = jl::fuzz::scratch("jackline-picture-fuzz");
    scratch.clear();
    const fs::path file = scratch.path() / "pictures.bin";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    jl::MemoryLog log;
    std::vector<bool> given;
    {
        PictureCacheFile cache(file, kStamp, log);
        if (log.lines.size() > 1) broken("opening logged more than once", size);
        given = readAll(cache);
        if (log.lines.size() > 2) broken("reading logged more than once", size);
        const PictureKey& added = keys().back();
        const std::vector<std::uint32_t> pixels = pixelsOf(added);
        cache.add(added, pixels.data(), added.textureWidth, false);
        cache.writeInBackground();
    }
    jl::MemoryLog again;
    PictureCacheFile next(file, kStamp, again);
    const std::vector<bool> now = readAll(next);
    if (!again.lines.empty()) broken("the file written anew logged: " + again.lines[0], size);
    if (!now.back()) broken("the picture added is not in the file written anew", size);
    const bool sound = log.lines.empty();
    for (std::size_t k = 0; sound && k + 1 < given.size(); ++k)
        if (given[k] && !now[k]) broken("a good picture of a sound file was dropped", size);
    return 0;
}

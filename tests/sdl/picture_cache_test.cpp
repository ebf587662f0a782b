// The painted-picture cache file: a start that reads its pictures and texts from the file draws
// the same first frame as one that paints them, and a damaged file is painted over with one log
// line.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "app/ScreenHost.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Screens.h"
#include "sdl/PictureCacheFile.h"
#include "state/StoredKeys.h"

namespace jl::sdl::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStamp = "test-1";

struct FirstFrame {
    std::vector<std::uint32_t> pixels;
    std::vector<std::string> cacheLines;  // the log lines about the cache file
};

// The match screen's first frame as a start draws it, with the cache file at `file` (none when
// empty); the file is written as after the first frame.
FirstFrame firstFrame(const fs::path& file, const std::string& stamp = kStamp,
                      const std::string& screen = "MainGame") {
    FirstFrame frame;
    TestWindow window(540, 960);
    EXPECT_TRUE(window.ready()) << window.error();
    if (!window.ready()) return frame;
    if (!file.empty())
        window.renderer().assets().usePictureFile(
            std::make_unique<PictureCacheFile>(file, stamp, window.log()));
    HeadlessPlatform platform;
    ScreenHost host(platform.services);
    registerScreens(host);
    host.open(screen);
    host.frame(1.0f / 60);
    window.draw(*host.scene());
    window.renderer().assets().savePictures();
    if (PictureCacheFile* cache = window.renderer().assets().pictureFile()) cache->waitForWrite();
    frame.pixels = window.pixels();
    for (const std::string& line : window.log().lines) {
        if (line.find("picture cache file") != std::string::npos) frame.cacheLines.push_back(line);
    }
    return frame;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

ino_t inodeOf(const fs::path& file) {
    struct stat info {};
    return stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

class PictureCache : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::path(JACKLINE_SDL_TEST_OUTPUT) /
                  ("picture_cache_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = folder_ / "pictures.bin";
    }
    fs::path folder_, file_;
};

// Where the first picture's table entry starts: after the head, the stamp and the count.
std::size_t firstEntryAt(const std::string& bytes) {
    std::uint32_t stampLength = 0;
    std::memcpy(&stampLength, bytes.data() + 12, 4);
    return 12 + 4 + stampLength + 4;
}

// Offset of a number in the first entry: 0 width, 1 height, 2 texture width, ... 6 offset.
std::size_t firstEntryField(const std::string& bytes, int field) {
    std::size_t at = firstEntryAt(bytes);
    std::uint32_t pathLength = 0;
    std::memcpy(&pathLength, bytes.data() + at, 4);
    return at + 4 + pathLength + 4 * static_cast<std::size_t>(field);
}

// Where the first text's entry starts: past every picture's entry and the count of texts.
std::size_t firstTextAt(const std::string& bytes) {
    std::size_t at = firstEntryAt(bytes);
    std::uint32_t pictures = 0;
    std::memcpy(&pictures, bytes.data() + at - 4, 4);
    for (std::uint32_t i = 0; i < pictures; ++i) {
        std::uint32_t pathLength = 0;
        std::memcpy(&pathLength, bytes.data() + at, 4);
        at += 4 + pathLength + 6 * 4 + 2 * 8;
    }
    return at + 4;
}

// Offset of a number in the first text's entry: 0 flags, 1 pixel size ... 5 width, 6 height,
// 7 pixel size rendered, 8 offset.
std::size_t firstTextField(const std::string& bytes, int field) {
    std::size_t at = firstTextAt(bytes);
    std::uint32_t textLength = 0;
    std::memcpy(&textLength, bytes.data() + at, 4);
    return at + 4 + textLength + 4 * static_cast<std::size_t>(field);
}

// The table's checksum made good again after a change, so that what is checked is the change.
std::string resealed(std::string bytes) {
    std::uint32_t tableBytes = 0;
    std::memcpy(&tableBytes, bytes.data() + 8, 4);
    if (tableBytes < 8 || 12 + static_cast<std::size_t>(tableBytes) > bytes.size()) return bytes;
    const std::uint64_t sum = bytesChecksum(bytes.data() + 12, tableBytes - 8);
    std::memcpy(bytes.data() + 12 + tableBytes - 8, &sum, 8);
    return bytes;
}

TEST_F(PictureCache, AFrameReadFromTheFileIsTheFrameThatWasPainted) {
    const FirstFrame painted = firstFrame({});
    ASSERT_FALSE(painted.pixels.empty());

    const FirstFrame writing = firstFrame(file_);  // no file yet: paints and writes it
    EXPECT_TRUE(writing.cacheLines.empty());
    ASSERT_TRUE(fs::exists(file_));
    EXPECT_EQ(writing.pixels, painted.pixels);
    PictureCacheFile written(file_, kStamp, *std::make_unique<MemoryLog>());
    EXPECT_GT(written.pictureCount(), 5u);
    EXPECT_GE(written.textCount(), 3u);

    const ino_t before = inodeOf(file_);
    const FirstFrame reading = firstFrame(file_);
    EXPECT_TRUE(reading.cacheLines.empty());
    EXPECT_EQ(reading.pixels, painted.pixels);
    // Every picture and text came from the file: nothing was painted, so nothing was written
    // anew.
    EXPECT_EQ(inodeOf(file_), before);
}

// The start writes its first screen's pictures; a screen opened later writes its own once its
// first frame is out, keeping the first ones: the next start reads both.
TEST_F(PictureCache, ALaterScreensPicturesAreWrittenBesideTheFirstOnes) {
    const FirstFrame painted = firstFrame({});
    std::size_t menuOnly = 0;
    {
        TestWindow window(540, 960);
        ASSERT_TRUE(window.ready()) << window.error();
        AssetCache& assets = window.renderer().assets();
        assets.usePictureFile(std::make_unique<PictureCacheFile>(file_, kStamp, window.log()));
        HeadlessPlatform platform;
        ScreenHost host(platform.services);
        registerScreens(host);
        host.open("MainMenu");
        host.frame(1.0f / 60);
        window.draw(*host.scene());
        assets.savePictures();
        assets.pictureFile()->waitForWrite();
        menuOnly = PictureCacheFile(file_, kStamp, window.log()).pictureCount();
        host.open("MainGame");
        host.frame(1.0f / 60);
        window.draw(*host.scene());
        host.frame(1.0f / 60);
        window.draw(*host.scene());  // the match's first frame is out: its pictures are written
        assets.pictureFile()->waitForWrite();
        EXPECT_TRUE(window.log().lines.empty());
    }
    MemoryLog log;
    const PictureCacheFile both(file_, kStamp, log);
    EXPECT_GT(both.pictureCount(), menuOnly + 20);
    // Nothing is left to paint on either screen, so nothing is written anew.
    const ino_t before = inodeOf(file_);
    const FirstFrame reading = firstFrame(file_);
    EXPECT_EQ(reading.pixels, painted.pixels);
    firstFrame(file_, kStamp, "MainMenu");
    EXPECT_EQ(inodeOf(file_), before);
}

// A returning player's menu: the settings slider waits under the header, which the file says
// is opaque; the first frame read from the file neither reads nor draws the slider, and looks
// as the frame that painted everything.
TEST_F(PictureCache, WhatAnOpaquePictureHidesIsNotReadFromTheFile) {
    struct Menu {
        std::vector<std::uint32_t> pixels;
        bool sliderDrawn = false;
        std::size_t textures = 0;
    };
    auto menu = [&]() {
        Menu shown;
        TestWindow window(540, 960);
        EXPECT_TRUE(window.ready()) << window.error();
        if (!window.ready()) return shown;
        AssetCache& assets = window.renderer().assets();
        assets.usePictureFile(std::make_unique<PictureCacheFile>(file_, kStamp, window.log()));
        HeadlessPlatform platform;
        platform.store->setString(keys::kDemo, "Yes");
        ScreenHost host(platform.services);
        registerScreens(host);
        host.open("MainMenu");
        host.frame(1.0f / 60);
        window.draw(*host.scene());
        const ObjectId slider = host.scene()->find("settingSlider").id();
        for (const DrawnItem& item : window.renderer().drawn())
            shown.sliderDrawn = shown.sliderDrawn || item.id == slider;
        shown.textures = assets.textureCount();
        assets.savePictures();
        assets.pictureFile()->waitForWrite();
        shown.pixels = window.pixels();
        return shown;
    };
    const Menu painted = menu();
    const Menu read = menu();
    EXPECT_TRUE(painted.sliderDrawn);
    EXPECT_FALSE(read.sliderDrawn);
    EXPECT_LT(read.textures, painted.textures);
    EXPECT_EQ(read.pixels, painted.pixels);
}

TEST_F(PictureCache, ADamagedFileIsPaintedOverWithOneLogLine) {
    const FirstFrame painted = firstFrame({});
    firstFrame(file_);
    const std::string good = readAll(file_);
    ASSERT_GT(good.size(), 1000u);

    auto set32 = [](std::string bytes, std::size_t at, std::uint32_t value) {
        std::memcpy(bytes.data() + at, &value, 4);
        return bytes;
    };
    // A number of the table changed, its checksum made good: the checks of what it says.
    auto patch32 = [&](const std::string& bytes, std::size_t at, std::uint32_t value) {
        return resealed(set32(bytes, at, value));
    };
    auto flipped = [](std::string bytes, std::size_t at) {
        bytes[at] ^= 0x5a;
        return bytes;
    };
    auto pixelsOf = [](const std::string& b, std::size_t offsetField) {
        std::uint64_t offset = 0;
        std::memcpy(&offset, b.data() + offsetField, 8);
        return static_cast<std::size_t>(offset);
    };
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> damage;
        std::string stamp = kStamp;
    };
    const std::vector<Case> cases = {
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut in the head", [](const std::string& b) { return b.substr(0, 10); }},
        {"cut in the table",
         [&](const std::string& b) { return b.substr(0, firstEntryAt(b) + 6); }},
        {"cut in the pixels", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
        {"another version", [](const std::string& b) { return b; }, "test-2"},
        {"another layout", [&](const std::string& b) { return flipped(b, 7); }},
        {"foreign", [](const std::string&) { return std::string("{\"settings\": 1}\n"); }},
        {"garbage",
         [](const std::string& b) {
             std::string junk(b.size(), '\0');
             std::uint32_t x = 12345;
             for (char& c : junk) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
             return junk;
         }},
        {"table longer than the file",
         [&](const std::string& b) { return set32(b, 8, static_cast<std::uint32_t>(b.size())); }},
        {"table changed under its checksum",
         [&](const std::string& b) { return set32(b, firstEntryField(b, 5), 1); }},
        {"huge picture count",
         [&](const std::string& b) { return patch32(b, firstEntryAt(b) - 4, 0xffffffffu); }},
        {"huge path length",
         [&](const std::string& b) { return patch32(b, firstEntryAt(b), 0x7fffffffu); }},
        {"zero width", [&](const std::string& b) { return patch32(b, firstEntryField(b, 0), 0); }},
        {"negative height",
         [&](const std::string& b) { return patch32(b, firstEntryField(b, 1), 0xffffff00u); }},
        {"texture larger than the file",
         [&](const std::string& b) { return patch32(b, firstEntryField(b, 2), 8000); }},
        {"pixels past the end",
         [&](const std::string& b) {
             return patch32(patch32(b, firstEntryField(b, 6), 0xfffffff0u),
                            firstEntryField(b, 6) + 4, 0xffffffffu);
         }},
        {"damaged pixels of a picture",
         [&](const std::string& b) { return flipped(b, pixelsOf(b, firstEntryField(b, 6)) + 9); }},
        {"huge text count",
         [&](const std::string& b) { return patch32(b, firstTextAt(b) - 4, 0xffffffffu); }},
        {"huge text length",
         [&](const std::string& b) { return patch32(b, firstTextAt(b), 0x7fffffffu); }},
        {"text of no size",
         [&](const std::string& b) { return patch32(b, firstTextField(b, 1), 0); }},
        {"text wider than the file",
         [&](const std::string& b) { return patch32(b, firstTextField(b, 5), 8000); }},
        {"negative text height",
         [&](const std::string& b) { return patch32(b, firstTextField(b, 6), 0xffffff00u); }},
        {"text pixels past the end",
         [&](const std::string& b) {
             return patch32(patch32(b, firstTextField(b, 8), 0xfffffff0u), firstTextField(b, 8) + 4,
                            0xffffffffu);
         }},
        {"damaged pixels of a text",
         [&](const std::string& b) { return flipped(b, pixelsOf(b, firstTextField(b, 8)) + 5); }},
        {"damaged pixels at the end",
         [&](const std::string& b) { return flipped(b, b.size() - 7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(file_, c.damage(good));
        const FirstFrame frame = firstFrame(file_, c.stamp);
        EXPECT_EQ(frame.pixels, painted.pixels);
        EXPECT_EQ(frame.cacheLines.size(), 1u)
            << (frame.cacheLines.empty() ? std::string("no line") : frame.cacheLines.back());
        // The file was written anew: the next start reads it without a word.
        const FirstFrame next = firstFrame(file_, c.stamp);
        EXPECT_TRUE(next.cacheLines.empty())
            << (next.cacheLines.empty() ? std::string() : next.cacheLines.front());
        EXPECT_EQ(next.pixels, painted.pixels);
    }
}

TEST_F(PictureCache, AFolderInItsPlaceAndTemporariesOfKilledWritesAreCleared) {
    const FirstFrame painted = firstFrame({});
    fs::create_directories(file_ / "inside");
    // What a write killed before its rename leaves: nobody holds it any longer.
    const fs::path leftOver = folder_ / "pictures.bin.tmp-Ab12Cd";
    writeAll(leftOver, std::string(1 << 20, 'x'));

    const FirstFrame first = firstFrame(file_);
    EXPECT_EQ(first.pixels, painted.pixels);
    ASSERT_EQ(first.cacheLines.size(), 1u);
    EXPECT_NE(first.cacheLines[0].find("a folder; moved aside to pictures.bin.corrupt-"),
              std::string::npos)
        << first.cacheLines[0];
    EXPECT_FALSE(fs::exists(leftOver));
    EXPECT_TRUE(fs::is_regular_file(file_));
    int asideFolders = 0;
    for (const auto& entry : fs::directory_iterator(folder_))
        asideFolders += entry.is_directory() &&
                        entry.path().filename().string().starts_with("pictures.bin.corrupt-");
    EXPECT_EQ(asideFolders, 1);
    // The file written in its place is read by the next start without a word.
    const FirstFrame next = firstFrame(file_);
    EXPECT_TRUE(next.cacheLines.empty());
    EXPECT_EQ(next.pixels, painted.pixels);
}

}  // namespace
}  // namespace jl::sdl::test

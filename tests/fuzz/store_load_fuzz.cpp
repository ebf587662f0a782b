// The settings file's whole load path under arbitrary bytes. Each input becomes settings.json in
// a folder of its own; then:
// - a file the store moved aside leaves an empty store, and the moved file keeps every byte;
// - a file it loaded is left as it was by loading, a write puts it back whole (a copy kept
//   first when entries were skipped), and that file reloads to the same contents with no log
//   line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzScratch.h"
#include "platform/FileSettingsStore.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;

// A key no load can give: the write-back sets it so that the file is written for certain.
constexpr const char* kProbeKey = "fuzz probe";

[[noreturn]] void broken(const std::string& what, const std::string& bytes) {
    std::fprintf(stderr, "store fuzz: %s (%zu input bytes)\n", what.c_str(), bytes.size());
    std::abort();
}

using jl::fuzz::readFile;

std::size_t filesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().starts_with(prefix) ? 1 : 0;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const jl::fuzz::ScratchFolder& scratch = jl::fuzz::scratch("jackline-store-fuzz");
    scratch.clear();
    const fs::path& folder = scratch.path();
    const fs::path file = folder / "settings.json";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << bytes;

    jl::MemoryLog log;
    jl::FileSettingsStore store(file, log);
    if (!store.movedAside().empty()) {
        if (!(store.contents() == jl::StoreContents{})) broken("moved aside, not empty", bytes);
        if (log.lines.size() != 1) broken("moved aside without one log line", bytes);
        if (fs::exists(file)) broken("moved aside, yet the file is still there", bytes);
        if (readFile(store.movedAside()) != bytes) broken("the moved file lost bytes", bytes);
        return 0;
    }
    if (readFile(file) != bytes) broken("loading changed the file", bytes);
    const bool skipped = !log.lines.empty();
    jl::StoreContents expected = store.contents();
    expected.ints[kProbeKey] = 1;
    store.setInt(kProbeKey, 1);
    if (!(store.contents() == expected)) broken("the write changed memory", bytes);
    if (filesStartingWith(folder, "settings.json.skipped-") != (skipped ? 1u : 0u))
        broken(skipped ? "skipped entries left no copy" : "a whole file was copied", bytes);
    if (filesStartingWith(folder, "settings.json.tmp") != 0)
        broken("a temporary file stayed", bytes);

    jl::MemoryLog again;
    jl::FileSettingsStore reloaded(file, again);
    if (!again.lines.empty()) broken("the written file logged: " + again.lines[0], bytes);
    if (!(reloaded.contents() == expected)) broken("the written file reloaded otherwise", bytes);
    return 0;
}

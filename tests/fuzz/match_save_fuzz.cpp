// The match save's whole start-up path under arbitrary bytes. Each input becomes match.json in
// a folder of its own; then:
// - a file the save moved aside leaves nothing behind to go on with, and the moved file keeps
//   every byte, with one log line;
// - a file it kept is what the last run left, byte for byte; a text read as a match writes
//   back to a text that reads as the same match;
// - the start settles it (a damaged save moved aside, a coin match's loss paid once, a match
//   that can go on offered), and a second start pays nothing more.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzScratch.h"
#include "game/MatchResume.h"
#include "game/MatchSnapshot.h"
#include "platform/Log.h"
#include "platform/MatchSave.h"
#include "platform/headless/HeadlessPlatform.h"
#include "state/StoredKeys.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void broken(const std::string& what, const std::string& bytes) {
    std::fprintf(stderr, "match save fuzz: %s (%zu input bytes)\n", what.c_str(), bytes.size());
    std::abort();
}

using jl::fuzz::readFile;

fs::path movedAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("match.json.corrupt-"))
            return entry.path();
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const jl::fuzz::ScratchFolder& scratch = jl::fuzz::scratch("jackline-match-save-fuzz");
    scratch.clear();
    const fs::path file = scratch.path() / "match.json";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << bytes;

    jl::MemoryLog log;
    jl::FileMatchSave save(file, log);
    if (!save.leftBehind()) {
        const fs::path aside = movedAside(scratch.path());
        if (aside.empty()) broken("neither kept nor moved aside", bytes);
        if (fs::exists(file)) broken("moved aside, yet the file is still there", bytes);
        if (log.lines.size() != 1) broken("moved aside without one log line", bytes);
        if (readFile(aside) != bytes) broken("the moved file lost bytes", bytes);
        return 0;
    }
    if (*save.leftBehind() != bytes) broken("the text left behind is not the file", bytes);
    if (!log.lines.empty()) broken("a kept file logged: " + log.lines[0], bytes);

    std::string fault;
    const std::optional<jl::MatchSnapshot> snapshot = jl::readSnapshot(bytes, fault);
    if (snapshot) {
        const std::string written = jl::snapshotText(*snapshot);
        std::string again;
        const std::optional<jl::MatchSnapshot> reread = jl::readSnapshot(written, again);
        if (!reread || jl::snapshotText(*reread) != written)
            broken("a match read back writes a text that does not read the same", bytes);
    } else if (fault.empty()) {
        broken("refused without a reason", bytes);
    }

    // Two starts on one store: the loss of a coin match is paid by the first alone.
    jl::HeadlessPlatform platform;
    platform.services.matchSave = &save;
    jl::SettingsStore& store = *platform.store;
    store.setInt(jl::keys::kPlayerCoins, 1700);
    const std::optional<jl::MatchSnapshot> offered =
        jl::settleLeftBehindMatch(platform.services).match;
    const int lost = store.getInt(jl::keys::kPlayerLostOn, 0);
    const bool forfeit = snapshot && snapshot->forfeit();
    if (lost != (forfeit ? 1 : 0)) broken("the loss was not paid exactly once", bytes);
    if (offered.has_value() != (snapshot && !forfeit))
        broken("a match that can go on was not offered, or another was", bytes);
    if (!snapshot && (fs::exists(file) || movedAside(scratch.path()).empty()))
        broken("a save that is no match was not moved aside", bytes);
    if (forfeit && fs::exists(file)) broken("a paid forfeit's save is still there", bytes);

    jl::MemoryLog laterLog;
    jl::FileMatchSave later(file, laterLog);
    platform.services.matchSave = &later;
    jl::settleLeftBehindMatch(platform.services);
    if (store.getInt(jl::keys::kPlayerLostOn, 0) != lost)
        broken("a second start paid again", bytes);
    return 0;
}

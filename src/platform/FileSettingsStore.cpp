// The file-backed settings store: loading with repair, and durable atomic writes.
#include "platform/FileSettingsStore.h"

#include "platform/DurableFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace jl {

namespace {

using Json = nlohmann::json;

// Keeps settings in memory and mirrors them to a JSON file. Construction runs load, which resolves
// links into target_, reads the file and fills contents_; the getters answer from contents_ alone.
// A changed value passes through save, where an open batch can delay it, then saveNow, where a
// hold can delay it, and finally writeDurably. fileBehind_ remembers that the last attempt did not
// reach the file, so the next set call writes again even when its value is unchanged.
constexpr const char* kIntsSection = "ints";
constexpr const char* kTextsSection = "texts";

using durable::errnoText;
using durable::folderOf;
using durable::syncFolder;

// The file a name leads to through symbolic links, so that writes replace the file the link
// points to instead of the link. A loop ends after as many steps as the kernel allows; opening
// what it ends on then fails and is treated as any unreadable file.
std::filesystem::path followLinks(const std::filesystem::path& name) {
    std::filesystem::path current = name;
    for (int step = 0; step < 40; ++step) {
        struct stat info {};
        // A name that does not exist also ends the walk here, so a dangling link resolves to the
        // file that the first write will create.
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::error_code error;
        std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error) return current;
        // A relative link counts from the folder holding the link, not from the working directory:
        // "data/a.json" pointing to "b.json" continues as "data/b.json".
        current = next.is_absolute() ? next : folderOf(current) / next;
    }
    return current;
}

}  // namespace

// The log is kept by reference and must outlive the store, because the destructor may still write
// the file and log a failure.
FileSettingsStore::FileSettingsStore(std::filesystem::path path, Log& log)
    : path_(std::move(path)), log_(log) {
    load();
}

FileSettingsStore::~FileSettingsStore() {
    writeHeld();
}

void FileSettingsStore::writeHeld() {
    // Cleared before save is called; otherwise saveNow would only set heldPending_ again and write
    // nothing.
    holding_ = false;
    if (!heldPending_) return;
    heldPending_ = false;
    save();
}

int FileSettingsStore::getInt(std::string_view key, int defaultValue) const {
    auto it = contents_.ints.find(key);
    return it == contents_.ints.end() ? defaultValue : it->second;
}

void FileSettingsStore::setInt(std::string_view key, int value) {
    auto it = contents_.ints.find(key);
    // Setting the value already held costs no disk write, unless the file is behind memory. A key
    // not yet stored is written even if its value equals the default callers pass to getInt.
    if (it != contents_.ints.end() && it->second == value && !fileBehind_) return;
    contents_.ints[std::string(key)] = value;
    save();
}

std::string FileSettingsStore::getString(std::string_view key,
                                         std::string_view defaultValue) const {
    auto it = contents_.texts.find(key);
    return it == contents_.texts.end() ? std::string(defaultValue) : it->second;
}

void FileSettingsStore::setString(std::string_view key, std::string_view value) {
    auto it = contents_.texts.find(key);
    // Same rule as in setInt: an unchanged text is written again only while the file is behind.
    if (it != contents_.texts.end() && it->second == value && !fileBehind_) return;
    contents_.texts[std::string(key)] = std::string(value);
    save();
}

void FileSettingsStore::load() {
    std::error_code folderError;
    std::filesystem::create_directories(folderOf(path_), folderError);
    // Not fatal: loading goes on, and the store still works from memory if later writes fail too.
    if (folderError) {
        logFailureOnce("folder", "settings: cannot create the folder of " + path_.string() + " (" +
                                     folderError.message() + ")");
    }
    // Must be set before the steps below, since cleaning, reading and moving aside all work on
    // target_ rather than path_.
    target_ = followLinks(path_);
    removeStaleTemporaries();

    durable::ReadResult read = durable::readRegularFile(target_, kMaxFileBytes);
    if (read.missing) {
        if (target_ != path_) {
            log_.write("settings: " + path_.string() + " is a link to " + target_.string() +
                       ", which does not exist; starting from defaults, the first write makes it");
        }
        // A missing file is a first start, not a fault.
        return;
    }
    // The fault also covers a name that is a folder, a FIFO or an oversized file, so those are
    // renamed out of the way just like damaged text.
    if (!read.fault.empty()) {
        moveAside(read.fault);
        return;
    }
    const std::string& text = read.text;
    loadText(text);
}

void FileSettingsStore::loadText(const std::string& text) {
    // The parser would stop at a NUL and quietly take what came before it for the whole file.
    if (text.find('\0') != std::string::npos) {
        moveAside("holds a NUL byte");
        return;
    }
    // The false argument turns parse exceptions off: bad input comes back as a discarded value,
    // which the next check catches. Empty text takes that path too and only gets its own wording.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        moveAside(text.empty() ? "is empty" : "is not valid JSON");
        return;
    }
    if (!document.is_object()) {
        moveAside("does not hold a JSON object");
        return;
    }
    // From here on the file is ours in shape: a bad entry costs only itself, and the file as it
    // was is copied aside before the first write leaves the entry out.
    bool skipped = false;
    // Besides logging, this raises the flag that makes the end of loadText keep the original text.
    auto skip = [&](const std::string& line) {
        log_.write("settings: " + line + "; skipped");
        skipped = true;
    };
    // Unknown members are reported because saveNow builds the document from contents_ alone, so
    // the next write drops them.
    for (const auto& [member, value] : document.items()) {
        if (member != "format" && member != kIntsSection && member != kTextsSection)
            skip("\"" + member + "\" in " + path_.string() + " is not a part the game knows");
    }
    if (auto ints = document.find(kIntsSection); ints != document.end()) {
        if (!ints->is_object()) {
            skip("the \"ints\" section of " + path_.string() + " is not an object");
        } else {
            for (const auto& [key, value] : ints->items()) {
                bool fits = false;
                std::int64_t number = 0;
                // Unsigned is tested first because is_number_integer is also true for unsigned
                // values. Read as signed, 18446744073709551615 would turn into -1 and pass the
                // range check; here it is compared unsigned with 2147483647 and refused. A number
                // such as 1.0 is a float, matches neither branch and is skipped.
                if (value.is_number_unsigned()) {
                    auto raw = value.get<std::uint64_t>();
                    fits = raw <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
                    number = fits ? static_cast<std::int64_t>(raw) : 0;
                } else if (value.is_number_integer()) {
                    number = value.get<std::int64_t>();
                    fits = number >= std::numeric_limits<int>::min() &&
                           number <= std::numeric_limits<int>::max();
                }
                if (fits) {
                    contents_.ints[key] = static_cast<int>(number);
                } else {
                    skip("\"" + key + "\" in \"ints\" of " + path_.string() +
                         " is not a 32-bit integer");
                }
            }
        }
    }
    if (auto texts = document.find(kTextsSection); texts != document.end()) {
        if (!texts->is_object()) {
            skip("the \"texts\" section of " + path_.string() + " is not an object");
        } else {
            for (const auto& [key, value] : texts->items()) {
                if (value.is_string()) {
                    contents_.texts[key] = value.get<std::string>();
                } else {
                    skip("\"" + key + "\" in \"texts\" of " + path_.string() + " is not a text");
                }
            }
        }
    }
    // The whole text is kept, not just the skipped entries, so the later copy matches the loaded
    // file byte for byte.
    if (skipped) skippedOriginal_ = text;
}

std::filesystem::path FileSettingsStore::asideName(const std::string& kind) const {
    return durable::asideName(target_, kind);
}

void FileSettingsStore::moveAside(std::string_view reason) {
    // Drops whatever was loaded, so the store starts empty whether or not the rename below
    // succeeds.
    contents_ = {};
    skippedOriginal_.reset();
    const std::filesystem::path aside = asideName("corrupt");
    std::error_code error;
    std::filesystem::rename(target_, aside, error);
    std::string line = "settings: " + target_.string() + " " + std::string(reason);
    if (error) {
        line += "; it could not be moved aside (" + error.message() + "); starting from defaults";
    } else {
        movedAside_ = aside;
        // Unsynced, the move is merely less durable: the next start finds the file again.
        syncFolder(folderOf(target_));
        line += "; moved aside to " + aside.filename().string() + ", starting from defaults";
    }
    log_.write(line);
}

void FileSettingsStore::removeStaleTemporaries() {
    durable::removeStaleTemporaries(target_);
}

void FileSettingsStore::save() {
    // The batch is asked before the hold: a change inside a batch only marks batchPending_, and
    // the hold is considered once the batch ends.
    if (inBatch()) {
        batchPending_ = true;
        return;
    }
    saveNow();
}

// Many changes in one batch end in a single write. A batch that changed nothing writes nothing,
// and during a hold saveNow passes the request on to heldPending_.
void FileSettingsStore::batchEnded() {
    if (!batchPending_) return;
    batchPending_ = false;
    saveNow();
}

void FileSettingsStore::saveNow() {
    if (holding_) {
        heldPending_ = true;
        return;
    }
    // The document is rebuilt from contents_ each time, so one successful write also brings in
    // every value that earlier failed writes left in memory.
    Json document = Json::object();
    document["format"] = 1;
    document[kIntsSection] = Json::object();
    document[kTextsSection] = Json::object();
    for (const auto& [key, value] : contents_.ints) document[kIntsSection][key] = value;
    for (const auto& [key, value] : contents_.texts) document[kTextsSection][key] = value;
    // Text that is not valid UTF-8 is written with replacement characters rather than failing
    // the whole write: the file must stay JSON that the next start can read.
    std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // This is the limit load applies, so the store does not write a file that its next start would
    // refuse. Exactly 1048576 bytes still passes.
    if (text.size() > kMaxFileBytes) {
        fileBehind_ = true;
        logFailureOnce("size", "settings: not written, the values would make " + path_.string() +
                                   " larger than 1 MiB; they are kept in memory");
        return;
    }
    // The copy comes first because target_ still holds the skipped entries. If the copy fails, the
    // file is not replaced, and fileBehind_ makes the next set call try both again.
    if (skippedOriginal_ && !keepSkippedCopy()) {
        fileBehind_ = true;
        return;
    }
    fileBehind_ = !writeDurably(target_, text);
}

bool FileSettingsStore::keepSkippedCopy() {
    const std::filesystem::path copy = asideName("skipped");
    if (!writeDurably(copy, *skippedOriginal_)) return false;
    // Released only after the copy is on disk, so one copy is made per load and later writes go
    // straight to target_.
    skippedOriginal_.reset();
    log_.write("settings: " + target_.string() +
               " had entries that were skipped; it is kept as it was in " +
               copy.filename().string());
    return true;
}

bool FileSettingsStore::writeDurably(const std::filesystem::path& destination,
                                     const std::string& text) {
    const durable::WriteResult result = durable::writeFile(destination, text);
    if (!result.written) {
        // The kind joins step and errno: "write:28" is logged once however often it recurs, while
        // "write:5" gets a line of its own.
        logFailureOnce(std::string(result.step) + ":" + std::to_string(result.error),
                       "settings: cannot write " + destination.string() + " (" + result.step +
                           ": " + errnoText(result.error) +
                           "); the old file is kept and the value stays in memory");
        return false;
    }
    // The new file is in place; if the folder cannot be synced it is merely less durable.
    if (const int syncError = result.folderSyncError; syncError != 0) {
        logFailureOnce("folder-sync:" + std::to_string(syncError),
                       "settings: cannot sync the folder of " + destination.string() + " (" +
                           errnoText(syncError) + ")");
    }
    return true;
}

void FileSettingsStore::logFailureOnce(const std::string& kind, const std::string& line) {
    // insert reports true only for a kind not seen before. The set is not emptied after a
    // successful write, so a returning failure stays quiet for the store's lifetime.
    if (loggedFailures_.insert(kind).second) log_.write(line);
}

}  // namespace jl

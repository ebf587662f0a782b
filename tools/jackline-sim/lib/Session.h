// One headless session: the platform services, the settings store (memory or a file in a
// folder) and the screen host with every screen of the game registered.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/ScreenHost.h"
#include "platform/DataFolderLock.h"
#include "platform/FileSettingsStore.h"
#include "platform/Log.h"
#include "platform/MatchSave.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenario/Driver.h"

namespace jl::sim {

class Session {
  public:
    // With a data folder the store is the file "settings.json" in it (the folder is made when
    // missing); otherwise it lives in memory. A folder that the game (or another session)
    // holds is left alone: the session then has a store in memory and says why in error().
    // With keepMatchSave the unfinished match is kept in "match.json" in the folder as well, as
    // the game keeps it: what the last run left there is settled when the menu opens.
    Session(std::uint64_t seed, const std::optional<std::filesystem::path>& dataDir,
            bool keepMatchSave = false);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Why the data folder could not be used; "" when it could (or none was asked for).
    const std::string& error() const { return error_; }
    ScreenHost& host() { return *host_; }
    SettingsStore& store() { return *platform_->store; }
    ScriptedRandom& random() { return platform_->random; }
    HeadlessPlatform& platform() { return *platform_; }
    // The back key, the clock and the ad outcomes of the headless platform, for the driver.
    HostControls controls();

    // The headless sound and log keep every clip and line; a long run drops them now and then
    // so that memory stays flat.
    void dropHistory();

  private:
    std::string error_;
    std::unique_ptr<DataFolderLock> folderLock_;
    StderrLog storeLog_;
    std::unique_ptr<FileSettingsStore> fileStore_;
    std::unique_ptr<FileMatchSave> matchSave_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<ScreenHost> host_;
};

}  // namespace jl::sim

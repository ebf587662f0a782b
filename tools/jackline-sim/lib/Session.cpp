// One headless session.
#include "Session.h"

#include "screens/Screens.h"

namespace jl::sim {

Session::Session(std::uint64_t seed, const std::optional<std::filesystem::path>& dataDir) {
    if (dataDir) {
        std::filesystem::create_directories(*dataDir);
        folderLock_ = std::make_unique<DataFolderLock>(*dataDir);
        if (folderLock_->busy()) {
            error_ = folderLock_->problem() + "; the tool leaves it alone";
        } else {
            if (!folderLock_->held()) storeLog_.write("jackline-sim: " + folderLock_->problem());
            fileStore_ = std::make_unique<FileSettingsStore>(*dataDir / "settings.json", storeLog_);
        }
    }
    platform_ = std::make_unique<HeadlessPlatform>(seed, fileStore_.get());
    host_ = std::make_unique<ScreenHost>(platform_->services);
    registerScreens(*host_);
}

HostControls Session::controls() {
    HeadlessPlatform& p = *platform_;
    HostControls controls;
    controls.setBackKey = [&p](bool down) { p.device.backKey = down; };
    controls.now = [&p] { return p.calendar.clock; };
    controls.setNow = [&p](const DateTime& time) { p.calendar.clock = time; };
    controls.setAdOutcome = [&p](const std::string& outcome) {
        ScriptedAdService& ads = p.ads;
        if (outcome == "loaded") {
            ads.loadSucceeds = true;
        } else if (outcome == "failed") {
            ads.loadSucceeds = false;
            ads.showSucceeds = false;
        } else {
            ads.loadSucceeds = true;
            ads.showSucceeds = true;
            ads.completion =
                outcome == "skipped" ? ShowCompletion::Skipped : ShowCompletion::Completed;
        }
    };
    return controls;
}

void Session::dropHistory() {
    platform_->sound.played.clear();
    platform_->log.lines.clear();
}

}  // namespace jl::sim

// One headless session.
#include "Session.h"

#include "screen/SafeAreaMain.h"
#include "screens/Screens.h"

namespace jl::sim {

// Sets up one headless run in dependency order: the optional data folder and its lock, the file
// stores, the platform over them, then the screen host over the platform's services. Later changes
// to the device, clock and ads go through the callbacks of controls(), which write straight into
// that same platform.
Session::Session(std::uint64_t seed, const std::optional<std::filesystem::path>& dataDir,
                 bool keepMatchSave) {
    if (dataDir) {
        std::filesystem::create_directories(*dataDir);
        folderLock_ = std::make_unique<DataFolderLock>(*dataDir);
        // A busy folder only sets error_: both stores stay null, and the session is still built,
        // without files.
        if (folderLock_->busy()) {
            error_ = folderLock_->problem() + "; the tool leaves it alone";
        } else {
            // Neither busy nor held: the problem is logged and the folder is used all the same.
            if (!folderLock_->held()) storeLog_.write("jackline-sim: " + folderLock_->problem());
            fileStore_ = std::make_unique<FileSettingsStore>(*dataDir / "settings.json", storeLog_);
            if (keepMatchSave)
                matchSave_ = std::make_unique<FileMatchSave>(*dataDir / "match.json", storeLog_);
        }
    }
    platform_ = std::make_unique<HeadlessPlatform>(seed, fileStore_.get());
    platform_->services.matchSave = matchSave_.get();
    // This static outlives a session, so a device chosen through setDevice would otherwise carry
    // over into the next one.
    SafeAreaMain::Sim = SimDevice::None;  // every session starts on a plain device
    host_ = std::make_unique<ScreenHost>(platform_->services);
    registerScreens(*host_);
}

HostControls Session::controls() {
    // The callbacks hold this reference, so they must not be called once the session's platform is
    // gone.
    HeadlessPlatform& p = *platform_;
    HostControls controls;
    controls.setBackKey = [&p](bool down) { p.device.backKey = down; };
    controls.now = [&p] { return p.calendar.clock; };
    controls.setNow = [&p](const DateTime& time) { p.calendar.clock = time; };
    controls.setAdOutcome = [&p](const std::string& outcome) {
        ScriptedAdService& ads = p.ads;
        // The window's outcomes; "ad" keeps its older words below.
        if (isAdsOutcome(outcome)) {
            // All four fields are set each time, so nothing lingers from an earlier outcome:
            // "nofill" gives init true, load false, show true, Completed.
            ads.initSucceeds = outcome != "fail-init";
            ads.loadSucceeds = outcome != "nofill";
            ads.showSucceeds = outcome != "fail-show";
            ads.completion =
                outcome == "skip" ? ShowCompletion::Skipped : ShowCompletion::Completed;
            return;
        }
        if (outcome == "loaded") {
            ads.loadSucceeds = true;
        } else if (outcome == "failed") {
            ads.loadSucceeds = false;
            ads.showSucceeds = false;
        } else {
            ads.loadSucceeds = true;
            ads.showSucceeds = true;
            // Any word not matched above lands here too and counts as a completed show.
            ads.completion =
                outcome == "skipped" ? ShowCompletion::Skipped : ShowCompletion::Completed;
        }
    };
    controls.setDevice = [&p](const std::string& name) {
        // A simulated device is the preview of that device: its screen and its safe area.
        const SimulatedDevice* device = findSimulatedDevice(name);
        SafeAreaMain::Sim = device ? device->device : SimDevice::None;
        p.device.preview = device != nullptr;
        // An unknown name ends the preview but keeps the last width, height, orientation and safe
        // area.
        if (!device) return;
        p.device.width = device->width;
        p.device.height = device->height;
        // A square screen counts as landscape.
        p.device.screenOrientation =
            device->width < device->height ? Orientation::Portrait : Orientation::LandscapeLeft;
        p.device.safe = {0, 0, static_cast<float>(device->width),
                         static_cast<float>(device->height)};
    };
    controls.setModel = [&p](const std::string& text) { p.device.model = text; };
    return controls;
}

void Session::dropHistory() {
    platform_->sound.played.clear();
    platform_->log.lines.clear();
}

}  // namespace jl::sim

// One headless session.
#include "Session.h"

#include "screens/Screens.h"

namespace jl::sim {

Session::Session(std::uint64_t seed, const std::optional<std::filesystem::path>& dataDir) {
    if (dataDir) {
        std::filesystem::create_directories(*dataDir);
        fileStore_ = std::make_unique<FileSettingsStore>(*dataDir / "settings.json", storeLog_);
    }
    platform_ = std::make_unique<HeadlessPlatform>(seed, fileStore_.get());
    host_ = std::make_unique<ScreenHost>(platform_->services);
    registerScreens(*host_);
}

void Session::dropHistory() {
    platform_->sound.played.clear();
    platform_->log.lines.clear();
}

}  // namespace jl::sim

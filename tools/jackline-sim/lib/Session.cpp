// One headless session.
#include "Session.h"

#if __has_include("app/Screens.h")
#include "app/Screens.h"
#define JL_SIM_HAS_SCREENS 1
#else
#define JL_SIM_HAS_SCREENS 0
#endif

namespace jl::sim {

bool screensBuilt() {
    return JL_SIM_HAS_SCREENS != 0;
}

Session::Session(std::uint64_t seed, const std::optional<std::filesystem::path>& dataDir) {
    if (dataDir) {
        std::filesystem::create_directories(*dataDir);
        fileStore_ = std::make_unique<FileSettingsStore>(*dataDir / "settings.json", storeLog_);
    }
    platform_ = std::make_unique<HeadlessPlatform>(seed, fileStore_.get());
    host_ = std::make_unique<ScreenHost>(platform_->services);
#if JL_SIM_HAS_SCREENS
    registerScreens(*host_);
#endif
}

void Session::dropHistory() {
    platform_->sound.played.clear();
    platform_->log.lines.clear();
}

}  // namespace jl::sim

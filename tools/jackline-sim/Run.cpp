// The set-up shared by the commands.
#include "Run.h"

#include <cstdlib>
#include <iostream>

#include "scenario/StateHash.h"

namespace jl::sim {

// Builds the session, then the driver that works on it, then the optional recorder and checks. A
// failure stops the set-up and leaves `error_` filled; after a session error there is no driver at
// all, so callers must test `failed()` before using one. The callbacks keep `this`, so the object
// has to stay where it was built.
Run::Run(const CliOptions& options, bool check, bool useDataDir) {
    std::optional<std::filesystem::path> dataDir;
    if (useDataDir && options.dataDir) dataDir = *options.dataDir;
    session_ = std::make_unique<Session>(options.seed, dataDir, options.matchSave);
    if (!session_->error().empty()) {
        error_ = session_->error();
        return;
    }
    driver_ = std::make_unique<Driver>(session_->host(), session_->random(), session_->store());
    driver_->setControls(session_->controls());
    if (options.record) {
        recordFile_.open(*options.record, std::ios::out | std::ios::trunc);
        if (!recordFile_) {
            error_ = "cannot write the record " + *options.record;
            return;
        }
        recorder_ = std::make_unique<Recorder>(recordFile_);
        // The recorder must be attached before the store is recorded, so that the starting
        // contents reach the log ahead of any input.
        driver_->setRecorder(recorder_.get());
        driver_->recordStoreContents();
    }
    if (check) {
        driver_->enableChecks([this](const std::string& violation) {
            std::cout.flush();
            std::cerr << "check failed: seed " << driver_->seedValue() << " frame "
                      << session_->host().frameCount() << " screen "
                      << session_->host().currentScreen() << ": " << violation << "\n";
            // `std::exit` does not destroy the caller's local `Run`, so the record has to be
            // closed here.
            finish();
            std::exit(1);
        });
    }
    // The headless sound and log keep every clip and line: drop them now and then.
    driver_->afterFrame = [this] {
        // The mask is zero once every 4096 frames: at 4096, 8192 and so on.
        if ((session_->host().frameCount() & 4095) == 0) session_->dropHistory();
    };
}

Run::~Run() {
    finish();
}

void Run::finish() {
    if (!recorder_) return;
    recorder_->end(session_->host().frameCount());
    recordFile_.flush();
}

void Run::printHash() {
    std::cout << hashLine(session_->host(), session_->store()) << "\n";
}

}  // namespace jl::sim

// What every command sets up: the session, the driver, the optional record and the checks.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "Cli.h"
#include "Session.h"
#include "scenario/Driver.h"
#include "scenario/Recorder.h"

namespace jl::sim {

class Run {
  public:
    // Opens the record file when asked (exit status 2 through `failed` when it cannot), and
    // with `check` stops at the first violated invariant: it prints the seed, the frame and
    // what was violated, closes the record and exits with status 1.
    Run(const CliOptions& options, bool check, bool useDataDir);
    ~Run();

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    Session& session() { return *session_; }
    Driver& driver() { return *driver_; }
    // Closes the record with its end line.
    void finish();
    void printHash();

  private:
    std::unique_ptr<Session> session_;
    std::unique_ptr<Driver> driver_;
    std::ofstream recordFile_;
    std::unique_ptr<Recorder> recorder_;
    std::string error_;
};

}  // namespace jl::sim

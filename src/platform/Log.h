// The diagnostic log: one line per event worth a developer's attention.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jl {

class Log {
  public:
    virtual ~Log() = default;
    virtual void write(std::string_view line) = 0;
};

// Keeps every line; tests read them back.
class MemoryLog : public Log {
  public:
    void write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// Writes to standard error, for the tools and the window.
class StderrLog : public Log {
  public:
    void write(std::string_view line) override;
};

}  // namespace jl

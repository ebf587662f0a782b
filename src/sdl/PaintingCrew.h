// The helper threads that paint (or read back) a screen's first pictures beside the drawing
// thread, kept for the renderer's life so that a batch costs no thread of its own.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace jl::sdl {

class PaintingCrew {
  public:
    explicit PaintingCrew(std::size_t helpers);
    ~PaintingCrew();
    PaintingCrew(const PaintingCrew&) = delete;
    PaintingCrew& operator=(const PaintingCrew&) = delete;

    // Runs job(0) .. job(count - 1), each once, on the helpers and on this thread: the helpers
    // may start at once, while this thread first runs `first`. Returns when every job is done
    // and no helper is inside the batch any longer; a helper the system has not run meanwhile
    // is not waited for.
    void run(std::size_t count, const std::function<void(std::size_t)>& job,
             const std::function<void()>& first);

  private:
    void help();
    // Takes and runs jobs until none is left.
    void share();

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    const std::function<void(std::size_t)>* job_ = nullptr;  // the open batch, if any
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_{0}, done_{0};
    std::size_t inside_ = 0;  // helpers in the batch
    bool stop_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace jl::sdl

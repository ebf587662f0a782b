// The painting crew.
#include "sdl/PaintingCrew.h"

#include "sdl/Raster.h"

namespace jl::sdl {

PaintingCrew::PaintingCrew(std::size_t helpers) {
    for (std::size_t i = 0; i < helpers; ++i) helpers_.emplace_back([this] { help(); });
}

PaintingCrew::~PaintingCrew() {
    {
        // Set under the mutex, so a helper that has just tested its condition and is about to
        // sleep cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void PaintingCrew::share() {
    // Each index goes to one thread. Every thread also draws one index too many before it stops:
    // three threads sharing 5 jobs leave next_ at 8.
    for (std::size_t i; (i = next_.fetch_add(1)) < count_;) {
        (*job_)(i);
        done_.fetch_add(1);
    }
}

void PaintingCrew::help() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || (job_ && next_.load() < count_); });
        if (stop_) return;
        ++inside_;
        lock.unlock();
        share();
        // The painting buffer of the biggest picture is not kept between batches.
        Image::releaseSpare();
        lock.lock();
        --inside_;
        finished_.notify_all();
    }
}

void PaintingCrew::run(std::size_t count, const std::function<void(std::size_t)>& job,
                       const std::function<void()>& first) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = &job;
        count_ = count;
        next_ = 0;
        done_ = 0;
    }
    wake_.notify_all();
    first();
    share();
    std::unique_lock<std::mutex> lock(mutex_);
    // Finished jobs are not enough: a helper may still be reading job_ and count_ in share(), and
    // job belongs to the caller, so inside_ must be zero too.
    finished_.wait(lock, [&] { return done_.load() == count_ && inside_ == 0; });
    job_ = nullptr;
    count_ = 0;
}

}  // namespace jl::sdl

// The unfinished match of the browser build: the match file on the page's persistent folder,
// copied to the browser's storage after every change, so that a closed tab can be continued.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/MatchSave.h"

namespace jl::web {

class SyncedMatchSave : public MatchSave {
  public:
    SyncedMatchSave(std::unique_ptr<MatchSave> file, std::function<void()> persist)
        : file_(std::move(file)), persist_(std::move(persist)) {
        leftBehind_ = file_->leftBehind();
    }

    void discardLeftBehind(std::string_view reason) override {
        file_->discardLeftBehind(reason);
        leftBehind_.reset();
        persist_();
    }
    void write(const std::string& text) override {
        file_->write(text);
        persist_();
    }
    void clear() override {
        file_->clear();
        persist_();
    }
    std::optional<std::string> current() const override { return file_->current(); }

  private:
    std::unique_ptr<MatchSave> file_;
    std::function<void()> persist_;
};

}  // namespace jl::web

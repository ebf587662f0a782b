// The settings store of the browser build: the file store on the page's persistent folder,
// copied to the browser's storage after every change that reached the file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/SettingsStore.h"

namespace jl::web {

class SyncedStore : public SettingsStore {
  public:
    // persist runs after each write outside a batch and at the end of each outermost batch.
    SyncedStore(std::unique_ptr<SettingsStore> file, std::function<void()> persist)
        : file_(std::move(file)), persist_(std::move(persist)) {}

    int getInt(std::string_view key, int defaultValue) const override {
        return file_->getInt(key, defaultValue);
    }
    std::string getString(std::string_view key, std::string_view defaultValue) const override {
        return file_->getString(key, defaultValue);
    }
    using SettingsStore::getString;
    void setInt(std::string_view key, int value) override {
        joinBatch();
        file_->setInt(key, value);
        written();
    }
    void setString(std::string_view key, std::string_view value) override {
        joinBatch();
        file_->setString(key, value);
        written();
    }

  protected:
    void batchEnded() override {
        if (fileInBatch_) {
            fileInBatch_ = false;
            file_->endBatch();  // the file store writes the batch now
            persist_();
        }
    }

  private:
    // The file store keeps a batch's writes together too: it is in one while this one is.
    void joinBatch() {
        if (inBatch() && !fileInBatch_) {
            file_->beginBatch();
            fileInBatch_ = true;
        }
    }
    void written() {
        if (!inBatch()) persist_();
    }

    std::unique_ptr<SettingsStore> file_;
    std::function<void()> persist_;
    bool fileInBatch_ = false;
};

}  // namespace jl::web

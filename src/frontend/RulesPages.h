// The how-to-play panel's pages: the arrows turn them, and every opening starts at the first.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace jl {

class RulesPages : public Component {
  public:
    explicit RulesPages(ScreenContext& context) : Component(context) {}

    void created() override;
    // No update: only taps (and the ad service's answers) change it.
    NextChange nextChange() const override { return NextChange::onInput(); }
    void tap(ObjectHandle control) override;
    std::optional<std::string> field(std::string_view name) const override;

    void showPage(int index);

  private:
    std::vector<ObjectHandle> pages_;
    ObjectHandle number_, previous_, next_;
    int page_ = 0;
};

}  // namespace jl

// The winner panel's own component: picks the panel's animation branch when the panel is made.
#pragma once

#include <string>

#include "platform/Component.h"

namespace jl {

class WinnerAnimation : public Component {
  public:
    explicit WinnerAnimation(ScreenContext& context) : Component(context) {}

    void created() override;
    // No update: only taps (and the ad service's answers) change it.
    NextChange nextChange() const override { return NextChange::onInput(); }
    std::optional<std::string> field(std::string_view name) const override;

    ObjectHandle mAnimation;  // the winner panel's animation player
    bool randomMode = true;
};

}  // namespace jl

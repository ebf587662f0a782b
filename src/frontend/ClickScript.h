// A diagnostic component for a control: it logs the status of the first card it holds.
#pragma once

#include <vector>

#include "game/Cards.h"
#include "platform/Component.h"

namespace jl {

class ClickScript : public Component {
  public:
    explicit ClickScript(ScreenContext& context) : Component(context) {}

    // Created empty and never filled.
    std::vector<Cards> displayCards;

    void ButtonClick();
};

}  // namespace jl

// The diagnostic click component.
#include "frontend/ClickScript.h"

#include "platform/Log.h"
#include "platform/Platform.h"

namespace jl {

// The list is never filled, so there is usually no first card to read: the line then carries
// no status instead of reading past the end.
void ClickScript::ButtonClick() {
    std::string line = "Button Clicked";
    if (!displayCards.empty()) line += " " + displayCards.front().status;
    platform().log.write(line);
    platform().log.write(line);
}

}  // namespace jl

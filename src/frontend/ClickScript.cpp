// The diagnostic click component.
#include "frontend/ClickScript.h"

#include "game/BoardTexts.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace jl {

// The list is never filled, so there is usually no first card to read: the line then carries
// no status instead of reading past the end. A record of this list lies on no match's board, so
// its status is the free one.
void ClickScript::ButtonClick() {
    std::string line = "Button Clicked";
    if (!displayCards.empty()) line += " " + std::string(kStatusFree);
    platform().log.write(line);
    platform().log.write(line);
}

}  // namespace jl

// The catalogue record's card read as what it says: the record keeps it as the text the
// catalogue is built with ("j", "j1", "j2" ...), and these are the places that read it back.
#pragma once

#include <string_view>

namespace jl {

// The cards a match tells apart from the suit-and-rank ones, by the record's cardName.
inline bool isCornerCard(std::string_view cardName) {
    return cardName == "j";
}
inline bool isOneEyedJackCard(std::string_view cardName) {
    return cardName == "j1";
}
inline bool isTwoEyedJackCard(std::string_view cardName) {
    return cardName == "j2";
}

}  // namespace jl

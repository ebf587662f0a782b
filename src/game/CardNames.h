// The cards a match tells apart from the suit-and-rank ones.
#pragma once

#include "rules/Catalogue.h"

namespace jl {

inline constexpr bool isCornerCard(rules::Card card) {
    return card == rules::kCornerCard;
}
inline constexpr bool isOneEyedJackCard(rules::Card card) {
    return card == rules::kOneEyedJack;
}
inline constexpr bool isTwoEyedJackCard(rules::Card card) {
    return card == rules::kTwoEyedJack;
}
inline constexpr bool isJackCard(rules::Card card) {
    return isOneEyedJackCard(card) || isTwoEyedJackCard(card);
}

}  // namespace jl

// The rules' board read from the screen's catalogue: the texts of its records become owners,
// sequence marks and played Jacks.
#pragma once

#include <vector>

#include "game/Cards.h"
#include "rules/Board.h"

namespace jl {

rules::Board boardOf(const std::vector<Cards>& cards);

}  // namespace jl

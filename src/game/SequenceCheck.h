// The sequence scan as it runs on the catalogue's text records, kept beside the scan of the
// rules' board so that the two can be compared on many boards.
#pragma once

#include <string_view>
#include <vector>

#include "game/Cards.h"
#include "rules/Geometry.h"
#include "rules/Sequences.h"

namespace jl {

using rules::acceptsSecondLine;
using rules::SequenceLine;
using rules::SequencesFound;

// The scan of the match's sequence check for pname: at most two lines, the second one only
// when the acceptance rule takes it.
SequencesFound findSequences(const std::vector<Cards>& cards, std::string_view pname);

}  // namespace jl

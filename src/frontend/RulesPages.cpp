// The how-to-play pages.
#include "frontend/RulesPages.h"

#include <algorithm>
#include <string>

namespace jl {

namespace {
constexpr std::string_view kPagePrefix = "rulesPage";
constexpr std::string_view kPrevious = "rulesPrev";
constexpr std::string_view kNext = "rulesNext";
constexpr std::string_view kOpen = "howToPlay";
}  // namespace

// Pages are found by counting up from "rulesPage1" until the scene has no object of that name, so
// their numbers must run without a gap: with 1, 2 and 4 present, page 4 is never reached.
void RulesPages::created() {
    for (int k = 1;; ++k) {
        ObjectHandle page = scene().find(std::string(kPagePrefix) + std::to_string(k));
        if (!page) break;
        pages_.push_back(page);
    }
    number_ = bind("rulesPageNumber");
    previous_ = bind(kPrevious);
    next_ = bind(kNext);
    showPage(0);
}

// The index is clamped, so tap() can pass page_ - 1 or page_ + 1 unchecked: with three pages,
// showPage(3) stays at page_ 2 and the label reads "3 / 3". Without pages it returns first, as the
// clamp's upper bound would be -1, below its lower one.
void RulesPages::showPage(int index) {
    if (pages_.empty()) return;
    page_ = std::clamp(index, 0, static_cast<int>(pages_.size()) - 1);
    for (std::size_t i = 0; i < pages_.size(); ++i)
        pages_[i].setActive(static_cast<int>(i) == page_);
    number_.setText(std::to_string(page_ + 1) + " / " + std::to_string(pages_.size()));
    // The arrows that lead nowhere are hidden.
    previous_.setActive(page_ > 0);
    next_.setActive(page_ + 1 < static_cast<int>(pages_.size()));
}

void RulesPages::tap(ObjectHandle control) {
    const std::string name = control.name();
    if (name == kOpen)
        showPage(0);
    else if (name == kPrevious)
        showPage(page_ - 1);
    else if (name == kNext)
        showPage(page_ + 1);
}

std::optional<std::string> RulesPages::field(std::string_view name) const {
    if (name == "rulesPage") return std::to_string(page_ + 1);
    return std::nullopt;
}

}  // namespace jl

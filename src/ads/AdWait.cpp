// The waiting control's words for a rewarded ad.
#include "ads/AdWait.h"

namespace jl {

void AdWait::requested() {
    state_ = State::Loading;
    patienceLeft_ = kPatienceSeconds;
}

void AdWait::ready() {
    state_ = State::Ready;
}

void AdWait::unavailable() {
    state_ = State::Unavailable;
}

void AdWait::showFailed() {
    state_ = State::Unavailable;
    notice(kNoVideoText);
}

void AdWait::endedUnpaid(bool skipped) {
    notice(skipped ? kSkippedText : kUnfinishedText);
}

void AdWait::notice(std::string_view said) {
    notice_ = said;
    noticeLeft_ = kNoticeSeconds;
}

void AdWait::update(float seconds) {
    if (noticeLeft_ > 0) noticeLeft_ -= seconds;
    if (state_ == State::Loading && (patienceLeft_ -= seconds) <= 0) state_ = State::Unavailable;
}

NextChange AdWait::nextChange() const {
    NextChange next = NextChange::onInput();
    if (noticeLeft_ > 0) next = NextChange::after(noticeLeft_);
    if (state_ == State::Loading) next = soonest(next, NextChange::after(patienceLeft_));
    return next;
}

std::string_view AdWait::text() const {
    if (noticeShowing()) return notice_;
    // While an ad is ready the control is not up; it keeps the words it comes back with.
    return state_ == State::Unavailable ? kNoVideoText : kAdLoadingText;
}

void showText(ObjectHandle control, std::string_view text) {
    if (control.text() != text) control.setText(text);
}

}  // namespace jl

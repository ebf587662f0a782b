// What a rewarded ad's waiting control tells the player: that the ad is loading, for a few
// seconds at most; then that no video is available now; and, for a moment after a view that
// paid nothing, why it paid nothing.
#pragma once

#include <string_view>

#include "platform/NextChange.h"

#include "platform/Scene.h"

namespace jl {

inline constexpr std::string_view kAdLoadingText = "AD LOADING...";
inline constexpr std::string_view kNoVideoText = "NO VIDEO AVAILABLE NOW";
inline constexpr std::string_view kSkippedText = "A SKIPPED VIDEO PAYS NOTHING";
inline constexpr std::string_view kUnfinishedText = "AN UNFINISHED VIDEO PAYS NOTHING";

class AdWait {
  public:
    // Longer than a slow service takes to answer one request, short enough that nobody stares
    // at "AD LOADING..." for an ad that will never come (no network, a service that never
    // answers).
    static constexpr float kPatienceSeconds = 5;
    // How long the reason for an unpaid view stays up.
    static constexpr float kNoticeSeconds = 3;

    enum class State { Loading, Ready, Unavailable };

    // A load or a start of the service is under way: loading, with the patience restarted.
    void requested();
    void ready();
    // No fill, or the service could not start.
    void unavailable();
    // The ad could not be shown: unavailable, and said for a moment.
    void showFailed();
    // The view ended early (skipped) or without a verdict (undetermined): said for a moment.
    void endedUnpaid(bool skipped);
    void update(float seconds);
    // When update next changes the state or the words: the end of the notice, or of the
    // patience while loading.
    NextChange nextChange() const;

    State state() const { return state_; }
    bool noticeShowing() const { return noticeLeft_ > 0; }
    // What the waiting control says now.
    std::string_view text() const;

  private:
    void notice(std::string_view said);

    State state_ = State::Loading;
    float patienceLeft_ = kPatienceSeconds;
    float noticeLeft_ = 0;
    std::string_view notice_;
};

// Writes the text on the control only when it differs from what the control says.
void showText(ObjectHandle control, std::string_view text);

}  // namespace jl

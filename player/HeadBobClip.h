#pragma once
// The names of the head-bob clips on the player's camera and the choice of the day's clip.

#include <string_view>

namespace brekka {

/// The head-bob clip of the first day, and of every day after the third.
inline constexpr std::string_view kHeadBobClip = "HeadBobAnimation";
/// The head-bob clip of the second day.
inline constexpr std::string_view kHeadBobClipDay2 = "HeadBobAnimation2";
/// The head-bob clip from the third day on.
inline constexpr std::string_view kHeadBobClipDay3 = "HeadBobAnimation3";
/// The clip the camera plays when the player is struck; the head-bob keeps out of its way.
inline constexpr std::string_view kHurtClip = "playerHurt";

/// The day's head-bob clip from the day flags of the controller or of the footsteps.
constexpr std::string_view headBobClip(bool day2, bool day3) {
  if (day2) return kHeadBobClipDay2;
  if (day3) return kHeadBobClipDay3;
  return kHeadBobClip;
}

}  // namespace brekka

#pragma once
// The preference keys the game reads and writes, in one place.

#include <string_view>

namespace brekka {

/// The difficulty: 0 normal, 1 easy, 2 hard, 3 extreme (4 practice, 5 the extreme pace).
inline constexpr std::string_view kDifficultyKey = "DiffData";
/// The exit door's two extra locks on (1) or off.
inline constexpr std::string_view kLocksKey = "twoLocksOnOff";
/// 1 while the teddy lies in the cradle: the escape plays the teddy ending.
inline constexpr std::string_view kTeddyKey = "teddyInPlace";
/// 1 once the advertising is removed, else 0.
inline constexpr std::string_view kAdsRemovedKey = "ADSon";
/// Music on (1) or off.
inline constexpr std::string_view kMusicKey = "musikOnOff";

/// Captions of the important sounds on (1) or off.
inline constexpr std::string_view kCaptionsKey = "Captions";
/// 1 once the consent question is answered (either answer), else 0.
inline constexpr std::string_view kConsentKey = "GDPRoption";

}  // namespace brekka

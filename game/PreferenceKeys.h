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
/// Interstitial chances counted since the last one shown (the ads' cadence).
inline constexpr std::string_view kAdsCounterKey = "AdsIndexx";
/// Launches of the game, counted by the ads' launch step.
inline constexpr std::string_view kLaunchCountKey = "NumberOfPlaying";
/// "YES" once the player has rated the game.
inline constexpr std::string_view kRatedKey = "IsAlreadyRated";
/// "YES" after the new-game action, "NO" when it had nothing to open.
inline constexpr std::string_view kInstalledKey = "IsAlreadyInstalled";
/// The last scene the ads saw.
inline constexpr std::string_view kLastSceneKey = "SceneName";
/// Music on (1) or off.
inline constexpr std::string_view kMusicKey = "musikOnOff";

/// Captions of the important sounds on (1) or off.
inline constexpr std::string_view kCaptionsKey = "Captions";
/// 1 once the consent question is answered (either answer), else 0.
inline constexpr std::string_view kConsentKey = "GDPRoption";

}  // namespace brekka

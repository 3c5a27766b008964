#pragma once
// The preference keys the game reads and writes, in one place.

#include <string_view>

namespace brekka {

/// The difficulty: 0 normal, 1 easy, 2 hard, 3 extreme (4 practice, 5 the extreme pace).
inline constexpr std::string_view kDifficultyKey = "DiffData";
/// The exit door's two extra locks on (1) or off.
inline constexpr std::string_view kLocksKey = "twoLocksOnOff";
/// Music on (1) or off.
inline constexpr std::string_view kMusicKey = "musikOnOff";

}  // namespace brekka

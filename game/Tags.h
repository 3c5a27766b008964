#pragma once
// The tags the game's components test objects for: the game's own words, in one place.

#include <string_view>

namespace brekka {

/// The player's object.
inline constexpr std::string_view kPlayerTag = "Player";
/// Brekka's object while she is up (a knock-down takes the tag away).
inline constexpr std::string_view kBrekkaTag = "brekka";
/// Floors indoors: what a falling thing sounds on and calls her to.
inline constexpr std::string_view kFloorTag = "golv";
/// Gravel paths outside.
inline constexpr std::string_view kGravelTag = "grus";
/// What a view ray finds nothing to use on: floors, gravel paths and untagged things.
inline bool nothingToUse(std::string_view tag) { return tag == "Untagged" || tag == kFloorTag || tag == kGravelTag; }
/// The fall-out floor under the map that puts things back.
inline constexpr std::string_view kResetFloorTag = "resetfloor";
/// A noise marker she walks to.
inline constexpr std::string_view kNoiseMarkerTag = "noiseobject";
/// The kitchen window's casement, which the player jumps through.
inline constexpr std::string_view kWindowTag = "window";
/// The car's remote lock: the open button has nothing to do there.
inline constexpr std::string_view kRemoteLockTag = "remoteLock";
/// An arrow for the crossbow, lying in the house or put down.
inline constexpr std::string_view kArrowTag = "arrow";
/// Cartridges for the shotgun.
inline constexpr std::string_view kAmmoTag = "ammo";
/// An open or sprung bear trap that holds no one; the shotgun springs it.
inline constexpr std::string_view kBearTrapTag = "beartrap";
/// A bear trap that has caught the player.
inline constexpr std::string_view kSprungBearTrapTag = "BearTrapActivated";
/// What the car's front sensor runs into: the shut port's face and the brick wall's.
inline constexpr std::string_view kCarHitTag = "car";

}  // namespace brekka

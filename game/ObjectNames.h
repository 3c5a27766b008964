#pragma once
// Scene objects, scenes and name suffixes the game's components find by name, in one place.

#include <string_view>

namespace brekka {

/// Brekka's object, with her brain.
inline constexpr std::string_view kBrekkaName = "BrekkaParent";
/// Where dropped items and fallen arrows come back from the fall-out floor.
inline constexpr std::string_view kResetPointName = "ObjectResetPoint";
/// The current noise marker, the copy of the template "TempNavObjects".
inline constexpr std::string_view kNoiseMarkerName = "TempNavObjects(Clone)";
/// A noise marker a newer noise replaced; it is removed half a second later.
inline constexpr std::string_view kOldNoiseMarkerName = "TempNavObjects(Clone)Old";
/// What a template copy's name ends with; fallen furniture takes it too.
inline constexpr std::string_view kCloneSuffix = "(Clone)";
/// Brekka's ragdoll as an arrow's knock-down lays it in the house.
inline constexpr std::string_view kRagdollCloneName = "BrekkaRagdoll(Clone)";
/// The player's object, which the mannequin's head turns after.
inline constexpr std::string_view kPlayerName = "Player";
/// The holder of the sound bank soundEffects.
inline constexpr std::string_view kSoundEffectsName = "SoundEffects";
/// The game scene, which a catch in the open or a fall reloads.
inline constexpr std::string_view kGameScene = "Scene";

}  // namespace brekka

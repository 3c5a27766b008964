#pragma once
// The sounds a player should know of without hearing them, as the short captions the desktop
// shows for them when captions are on: her voice, laugh and steps, doors, the noises that call
// her, the clock striking, the hunt's scream and the catch.

#include <algorithm>
#include <array>
#include <string_view>

namespace brekka {

/// The caption of the sound clip `clip`: what it says and how near it must be to count.
struct SoundCaption {
  std::string_view clip;
  std::string_view text;
  float range = 0.0f;  ///< metres from the listener within which it is captioned; 0: anywhere
};

/// Steps far off are no news; these are hers close by.
inline constexpr float kCloseSteps = 10.0f;
/// Doors and falls beyond this are out of earshot in the old house.
inline constexpr float kHouseEarshot = 20.0f;

inline constexpr std::array<SoundCaption, 20> kSoundCaptions{{
    {"brekka_voice_1", "Brekka mutters"},
    {"brekka_voice_2", "Brekka mutters"},
    {"brekka_voice_3", "Brekka mutters"},
    {"brekka_laugh", "Brekka laughs"},
    {"brekka_step_1", "Brekka's footsteps", kCloseSteps},
    {"brekka_step_2", "Brekka's footsteps", kCloseSteps},
    {"brekka_hunt_scream", "Brekka screams: she has seen you"},
    {"door_creak_open", "a door creaks open", kHouseEarshot},
    {"door_close", "a door shuts", kHouseEarshot},
    {"door_locked", "a locked door rattles", kHouseEarshot},
    {"floor_creak", "the floor creaks", kHouseEarshot},
    {"fall_wood", "something falls with a thud", kHouseEarshot},
    {"fall_metal", "something metal falls with a clang", kHouseEarshot},
    {"fall_china", "china smashes", kHouseEarshot},
    {"fall_glass", "glass shatters", kHouseEarshot},
    {"fall_frame_1", "a frame falls", kHouseEarshot},
    {"fall_frame_2", "a frame falls", kHouseEarshot},
    {"clock_ring", "the clock strikes"},
    {"caught_sting", "caught!"},
    {"caught_sting_nightmare", "caught!"},
}};

/// The caption of `clip`, or nullptr when it has none.
inline const SoundCaption* captionOf(std::string_view clip) {
  auto it = std::find_if(kSoundCaptions.begin(), kSoundCaptions.end(),
                         [clip](const SoundCaption& c) { return c.clip == clip; });
  return it == kSoundCaptions.end() ? nullptr : &*it;
}

}  // namespace brekka

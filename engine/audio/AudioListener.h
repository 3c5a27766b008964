#pragma once
// The ears of the game: put one on the camera; the backend takes its pose every frame.

#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class AudioWorld;

/// Where sound is heard from and which way the head faces (the object's forward, +z).
/// With several enabled, the earliest enabled one counts.
class AudioListener : public Component {
 public:
  static constexpr std::string_view kTypeName = "AudioListener";

  AudioListener() = default;
  ~AudioListener() override;
  std::string_view typeName() const override { return kTypeName; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  AudioWorld* world_ = nullptr;
  bool joined_ = false;
};

}  // namespace engine

#pragma once
// The music switch on the object that carries the background music's sound source.

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Plays or stops its object's music source from "musikOnOff" (0 = on); the music toggle of the
/// options screen calls turnOn and turnOff.
class stopMusik : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "stopMusik";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool musicOnOff = true;  ///< the music is on

  /// Music on: state true, writes "musikOnOff" 0 and plays the source from its start.
  void turnOn();
  /// Music off: state false, writes "musikOnOff" 1 and stops the source.
  void turnOff();

  /// Plays the source when "musikOnOff" is 0, else stops it.
  void start() override;

 private:
  engine::AudioSource* source() const;
};

}  // namespace brekka

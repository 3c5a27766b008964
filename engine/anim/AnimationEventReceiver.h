#pragma once
// How clip events reach the components of the player's object.

#include <string_view>

namespace engine {

/// Implemented by a component (next to engine::Component) whose operations clip events call.
/// The clip player passes each event's operation name to every receiver on its object, enabled
/// or not, as a direct call would reach it:
///
///   class Footsteps : public engine::Component, public engine::AnimationEventReceiver {
///     bool onAnimationEvent(std::string_view operation) override {
///       if (operation != "step") return false;
///       step();
///       return true;
///     }
///   };
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  /// Runs the operation of that name; false when this component has none of that name.
  virtual bool onAnimationEvent(std::string_view operation) = 0;
};

}  // namespace engine

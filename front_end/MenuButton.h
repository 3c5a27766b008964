#pragma once
// What the menu's buttons share: the image their touches hit, the click of their sound holder,
// and the two touch styles.
//
// Tap: every touch that ends on the image this frame runs the action once (a few buttons count
// touches that begin instead). Press and release: only the first touch counts; while it is on
// the image the button shows pressed (shifted a little) and clicks once, sliding off cancels,
// and the action runs when the finger lifts while it was last seen on the button.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiImage.h"

namespace brekka {

/// A menu button: its image, its sound holder and its action.
class MenuButton : public engine::Component {
 public:
  /// Carries soundEffectsMenu or ButtonClicks, whose click the button plays.
  engine::Ref<engine::SceneObject> ljudHolder;

  /// Finds the image to press.
  void awake() override;

 protected:
  /// What a press does.
  virtual void act() = 0;
  /// Plays the holder's click.
  void click();
  /// The image the touches hit.
  engine::UiImage* image() const { return image_.get(); }
  /// Registers ljudHolder for the derived type T.
  template <typename T>
  static engine::TypeBuilder<T> addButton(engine::ComponentRegistry& registry) {
    auto type = registry.add<T>();
    type.template field<engine::Ref<engine::SceneObject>>("ljudHolder", &T::ljudHolder);
    return type;
  }

 private:
  engine::Ref<engine::UiImage> image_;
};

/// The tap style: every touch that ends on the button runs act().
class TapButton : public MenuButton {
 public:
  /// Runs act() once per touch ending on the image this frame.
  void update() override;

 protected:
  /// True for the buttons that count touches beginning on them instead.
  virtual bool onTouchBegin() const { return false; }
};

/// The press-and-release style: act() runs when the finger lifts from the button.
class PressReleaseButton : public MenuButton {
 public:
  bool buttonPressed = false;  ///< the first touch is on the button
  bool buttonsounds = false;   ///< the click of this press has played

  /// Follows the first touch of the frame; see the file's note.
  void update() override;

  /// How far right a pressed button moves, pixels.
  static constexpr float kPressedShift = 6.0f;

 protected:
  /// Registers the shared fields for the derived type T.
  template <typename T>
  static engine::TypeBuilder<T> addPressButton(engine::ComponentRegistry& registry) {
    auto type = addButton<T>(registry);
    type.template field<bool>("buttonPressed", &T::buttonPressed)
        .template field<bool>("buttonsounds", &T::buttonsounds);
    return type;
  }

 private:
  void showPressed(bool pressed);
  bool shifted_ = false;
};

}  // namespace brekka

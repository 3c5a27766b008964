#pragma once
// The UI module: the screen size, the images' alpha cross-fades and immediate-mode controls.
//
// Immediate-mode controls are called every frame by a component (in its update) and return
// their new value from this frame's touches; nothing of them is kept between frames except
// what the touches themselves carry. A horizontal slider follows the first touch that came
// down on its rectangle: the centre of the thumb goes to the finger's x, clamped to the track,
// for as long as that finger stays down, even when it leaves the rectangle. A touch that came
// down elsewhere and slides over it does nothing. Each call is recorded for the app to draw.

#include <optional>
#include <vector>

#include "engine/core/System.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Input;
class UiImage;

/// The UI system, added once with engine.addSystem<UiSystem>(); components find it with
/// engine().system<UiSystem>(). Immediate-mode controls read touches from the Input system.
class UiSystem : public System {
 public:
  /// One slider drawn this frame, for the renderer.
  struct SliderDrawing {
    UiRect rect;          ///< the track, pixels from the bottom-left corner
    float thumbWidth;     ///< pixels
    float fraction;       ///< where the thumb sits along the track, 0 (left) .. 1 (right)
  };

  UiSystem() = default;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  ~UiSystem() override;

  /// The screen every element is laid out on; the app sets its size from the window.
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  /// An immediate-mode horizontal slider over `rect` (top-left layout, see GuiRect) for
  /// `value` in the range min..max (min may be the larger; it sits at the left). Returns the
  /// value after this frame's touches, always within the range. The thumb is `thumbWidth`
  /// pixels wide (by default as wide as the rectangle is high). Called by components each frame.
  float horizontalSlider(GuiRect rect, float value, float min, float max,
                         std::optional<float> thumbWidth = std::nullopt);
  /// The sliders called so far this frame, in call order.
  const std::vector<SliderDrawing>& sliders() const { return sliders_; }

  /// UiImage use: the image's fade advances in this system's late pass until it ends.
  void addFade(UiImage& image);
  /// UiImage use: forgets the image (it is being freed).
  void removeFade(UiImage& image);

  /// Frame step 1: forgets last frame's immediate-mode calls and finds the Input system.
  void beginFrame(Engine& engine) override;
  /// Frame step 5: advances every running cross-fade.
  void lateUpdate(Engine& engine) override;

 private:
  const Input* input_ = nullptr;
  Screen screen_;
  std::vector<UiImage*> fading_;
  std::vector<SliderDrawing> sliders_;
  bool reportedNoInput_ = false;
};

}  // namespace engine

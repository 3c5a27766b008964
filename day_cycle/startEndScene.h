#pragma once
// The escape endings, in the scene "EndScene": the plain ending, or the teddy ending when the
// teddy was laid in the cradle ("teddyInPlace" 1). Each fades in from black on its set, lets the
// fog close in, and fades to black again; with the advertising removed ("ADSon" 1) the menu
// follows at once, otherwise the menu button shows, and a tap, a key or a pad button on it goes on.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class SceneObject;
class UiImage;
}  // namespace engine

namespace brekka {

/// Plays one of the two escape endings; in "EndScene".
class startEndScene : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "startEndScene";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Units per second by which the fog's end distance closes in.
  static constexpr float kFogClosing = 9.0f;
  /// Alpha per second of Nivella's fade, times fadeSpeed.
  static constexpr float kNivellaFadeRate = 0.3f;
  /// The scene the endings lead to.
  static constexpr std::string_view kMenuScene = "Menu";

  float fadeBlackSpeed = 0.0f;                  ///< set to 0.6 by both endings; not read
  engine::Ref<engine::UiImage> blackScreen;     ///< full-screen black image
  float fogEndDistance = 0.0f;                  ///< not used
  bool fog = false;                             ///< the fog closes in while set
  engine::Ref<engine::SceneObject> brekka1;     ///< Brekka of the plain ending
  engine::Ref<engine::SceneObject> brekka1Anim;  ///< her clip player, "BrekkaMoveCamera"
  engine::Ref<engine::SceneObject> brekka2;     ///< Brekka of the teddy ending
  engine::Ref<engine::SceneObject> brekka2Gone;  ///< the teddy ending's Brekka hidden on the practice level
  engine::Ref<engine::SceneObject> brekka3Home;  ///< shown instead on the practice level
  engine::Ref<engine::SceneObject> BrekkaGoneTeddy;  ///< the practice level's teddy ending
  engine::Ref<engine::SceneObject> teddy;       ///< the teddy of the teddy ending
  engine::Ref<engine::SceneObject> cam1;        ///< camera of the plain ending
  engine::Ref<engine::SceneObject> cam2;        ///< camera of the teddy ending
  engine::Ref<engine::SceneObject> brekkaAnim;  ///< clip player with "idle"
  engine::Ref<engine::SceneObject> soundEffects;  ///< the plain ending's sound, plays when shown
  engine::Ref<engine::SceneObject> nivellaTexture;  ///< Nivella's picture, whose material alpha fades
  float fadeSpeed = 1.0f;                       ///< speed factor of Nivella's fade
  bool nivellaFade = false;                     ///< Nivella's picture fades while set
  engine::Ref<engine::SceneObject> theEndText1;  ///< the closing text
  engine::Ref<engine::SceneObject> theEndText2;  ///< the practice level's closing text
  engine::Ref<engine::SceneObject> menuButton;  ///< shown after an ending that leaves no way on by itself

  /// Engine call, once: starts the teddy or the plain ending.
  void start() override;
  /// Engine call, every frame: the fog closing in and Nivella's fade.
  void update() override;

  /// The plain ending (journal "ending plain").
  engine::Sequence startTheEnd1();
  /// The teddy ending (journal "ending teddy"); clears "teddyInPlace".
  engine::Sequence startTheEnd2();
  /// Normal time, then the scene "Menu".
  void readyToMainMenu();
  /// The advertising front end's interstitial closed: on to the menu.
  void InterstitialAdClosedEvent() { readyToMainMenu(); }

 private:
  bool practice() const;
  void fadeBlack(float alpha);
  void closeFog();
  void fadeNivella();
  void playOn(engine::SceneObject* holder, std::string_view clip);
  void finish();
};

}  // namespace brekka

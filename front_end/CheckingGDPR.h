#pragma once
// The consent panel of the menu and its check at start-up.
//
// Only that the question was answered is kept ("GDPRoption" 1); accepting and rejecting lead to
// the same state, and the panel does not come back by itself once answered. With the
// advertising removed ("ADSon" not 0) the question is never put at start-up.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiImage.h"

namespace brekka {

/// The two answers of the consent panel; a tap that ends on either answers it.
class CheckingGDPR : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "CheckingGDPR";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> GDPRmenu;     ///< the consent panel, hidden by an answer
  engine::Ref<engine::SceneObject> menuButtons;  ///< shown by an answer
  engine::Ref<engine::SceneObject> optionMenu;   ///< shown by an answer
  engine::Ref<engine::UiImage> acceptButton;     ///< the accept answer's image
  engine::Ref<engine::UiImage> rejectButton;     ///< the reject answer's image

  /// The accept answer.
  void AcceptGdprButton();
  /// The reject answer; the same state as accepting.
  void RejectGdprButton();
  /// Runs the answer of a tap that ends on one of the two images.
  void update() override;

 private:
  void answered(std::string_view answer);
};

/// At the menu's start, puts the consent question when it has not been answered yet.
class StartTheApp : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "StartTheApp";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> GDPRmenu;     ///< the consent panel
  engine::Ref<engine::SceneObject> menuButtons;  ///< hidden while the question is put
  engine::Ref<engine::SceneObject> optionMenu;   ///< hidden while the question is put

  /// With advertising on: shows GDPRmenu exactly when "GDPRoption" is 0, and then hides the
  /// two others until it is answered.
  void start() override;
};

}  // namespace brekka

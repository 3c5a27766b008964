/*
 * Lays a text's box out on the UiSystem's screen, or on a default Screen without one.
 */
#include "engine/ui/UiText.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiRect UiText::screenRect() const {
  const UiSystem* ui = engine().system<UiSystem>();
  return rect.layOut(ui ? ui->screen() : Screen());
}

}  // namespace engine

/*
 * Runs a countdown in update that shows the picture while the flag is set.
 */
#include "day_cycle/BrekkaGoneText.h"

namespace brekka {

void BrekkaGoneText::registerType(engine::ComponentRegistry& registry) {
  registry.add<BrekkaGoneText>()
      .field("textOnOff", &BrekkaGoneText::textOnOff)
      .field("timer", &BrekkaGoneText::timer)
      .field("text", &BrekkaGoneText::text);
}

void BrekkaGoneText::update() {
  if (!textOnOff) return;
  if (text) text->setEnabled(true);
  timer += time().deltaTime();
  if (timer <= kShowSeconds) return;
  textOnOff = false;
  // Zeroed so the next message gets its full time; setting the flag midway does not restart the
  // count.
  timer = 0.0f;
  if (text) text->setEnabled(false);
}

}  // namespace brekka

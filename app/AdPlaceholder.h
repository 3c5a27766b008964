#pragma once
// The covering ad of the desktop build: the local ad provider has no network behind it, so an
// interstitial on screen is drawn as a labelled placeholder panel that a click, a key, a pad
// button or a tap closes. The game hears the close as the ad's own Closed event.

#include <glm/glm.hpp>

#include "app/DesktopEvent.h"
#include "app/Overlay.h"

namespace engine {
class Engine;
}

namespace app {

/// Whether the local ad provider has an interstitial on screen.
bool interstitialShown(engine::Engine& engine);

/// While an interstitial shows it takes every event (true), and a press of any kind closes it.
bool takenByAd(const DesktopEvent& event, engine::Engine& engine);

/// The placeholder panel over the whole of a `screen` pixel screen.
OverlayPanel layOutAdPlaceholder(glm::vec2 screen);

}  // namespace app

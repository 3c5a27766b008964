/*
 * Stands in for a full-screen ad on the desktop. Other code asks interstitialShown() whether to
 * draw the panel from layOutAdPlaceholder(), and offers device events to takenByAd(), which
 * swallows them while the ad is up. No state is kept here: each call looks the ad provider up
 * again, so the provider's own list decides.
 */
#include "app/AdPlaceholder.h"

#include <string>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/device/AdNetwork.h"
#include "engine/device/LocalAdProvider.h"

namespace app {
namespace {

// Null when the engine has no ad network or its provider is of another kind; callers then act as
// if no ad shows.
engine::LocalAdProvider* localAds(engine::Engine& engine) {
  auto* network = engine.system<engine::AdNetwork>();
  return network ? dynamic_cast<engine::LocalAdProvider*>(&network->provider()) : nullptr;
}

bool isPress(const DesktopEvent& event) {
  if (const auto* key = std::get_if<KeyEvent>(&event)) return key->down;
  if (const auto* button = std::get_if<MouseButton>(&event)) return button->down;
  if (const auto* pad = std::get_if<PadButtonEvent>(&event)) return pad->down;
  if (const auto* finger = std::get_if<FingerEvent>(&event)) return finger->phase == FingerPhase::Down;
  return false;
}

}  // namespace

bool interstitialShown(engine::Engine& engine) {
  engine::LocalAdProvider* ads = localAds(engine);
  if (!ads) return false;
  for (const engine::ShownAd& ad : ads->shown()) {
    if (ad.format == engine::AdFormat::Interstitial) return true;
  }
  return false;
}

bool takenByAd(const DesktopEvent& event, engine::Engine& engine) {
  if (!interstitialShown(engine)) return false;
  // localAds() cannot be null here, since interstitialShown() has just found an ad through it.
  // Releases and motion close nothing but are still swallowed.
  if (isPress(event)) localAds(engine)->dismissInterstitial();
  return true;
}

OverlayPanel layOutAdPlaceholder(glm::vec2 screen) {
  const int fontSize = overlayFontSize(screen);
  const float line = static_cast<float>(fontSize) * kOverlayLineSpacing;
  OverlayPanel panel;
  panel.box = {0.0f, 0.0f, screen.x, screen.y};
  panel.background = {0.05f, 0.05f, 0.06f, 1.0f};
  // Rows run downwards from 1.5 lines above the middle. With a line of 20 on a 720 high screen the
  // row tops are 390, 358 and 334.
  float top = screen.y * 0.5f + line * 1.5f;
  auto row = [&](std::string text, int size, glm::vec4 colour) {
    panel.lines.push_back({std::move(text), {0.0f, top - line, screen.x, line}, size, engine::TextAlignment::MiddleCenter, colour});
    top -= line * 1.2f;
  };
  row("ADVERTISEMENT", fontSize * 2, kOverlayAccent);
  top -= line * 0.4f;
  row("A placeholder: this build shows no network ads.", fontSize, glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
  row("Click, press a key or tap to close.", fontSize, kOverlayAccent);
  return panel;
}

}  // namespace app

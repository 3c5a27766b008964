/*
 * Polls the device's online state for two components. LoadBundle runs a sequence that checks once
 * a second and, on the first success, starts a second sequence for the page; Wifi compares the
 * state every frame and touches its notices only on a change.
 */
#include "front_end/ConnectionWatch.h"

#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/device/Device.h"
#include "engine/device/Downloads.h"
#include "engine/ui/UiText.h"
#include "front_end/ConnectionStatus.h"

namespace brekka {
namespace {

// A missing device system counts as offline.
bool deviceOnline(const engine::Engine& engine) {
  const auto* device = engine.system<engine::Device>();
  return device && device->online();
}

}  // namespace

void LoadBundle::registerType(engine::ComponentRegistry& registry) {
  registry.add<LoadBundle>()
      .field("CnxText", &LoadBundle::CnxText)
      .field("go", &LoadBundle::go).optional()
      .field("link", &LoadBundle::link);
}

void LoadBundle::start() {
  say(kDownloadStatus);
  startSequence(checkEverySecond());
}

engine::Sequence LoadBundle::checkEverySecond() {
  // The wait comes before the first check and uses unscaled time, so a time scale of 0 does not
  // hold it up.
  do co_await engine::waitUnscaled(1.0);
  while (!checkCnx());
}

bool LoadBundle::checkCnx() {
  if (!deviceOnline(engine())) {
    if (CnxText) engine::show(&CnxText->object(), true);
    say(kOfflineStatus);
    return false;
  }
  say(kDownloadStatus);
  // Each online call starts a fetch; checkEverySecond ends after the first true, so it starts just
  // one.
  startSequence(fetch());
  return true;
}

engine::Sequence LoadBundle::fetch() {
  auto* downloads = engine().system<engine::Downloads>();
  if (link.empty() || !downloads) co_return;
  // The request is kept in page_ while it is polled once a frame, then released.
  page_ = downloads->get(link);
  while (!page_->isDone()) co_await engine::nextFrame();
  page_.reset();
}

void LoadBundle::say(std::string_view text) {
  if (CnxText) CnxText->text = std::string(text);
}

void Wifi::registerType(engine::ComponentRegistry& registry) {
  registry.add<Wifi>()
      .field("NoInternet", &Wifi::NoInternet)
      .field("YesInternet", &Wifi::YesInternet).optional();
}

// Time runs on offline: a desktop without a network must still be able to play.
void Wifi::update() {
  int offline = deviceOnline(engine()) ? 0 : 1;
  // shownOffline_ starts at -1, which matches neither 0 nor 1, so the first update always sets the
  // notices.
  if (offline == shownOffline_) return;
  shownOffline_ = offline;
  engine::show(NoInternet, offline == 1);
  if (!offline) engine::show(YesInternet, false);
}

}  // namespace brekka

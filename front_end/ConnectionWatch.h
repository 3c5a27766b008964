#pragma once
// The two small watchers of the connection: LoadBundle, which fetches a second page once the
// device is online, and Wifi, which shows the offline notice. On a desktop the game plays on
// offline, so Wifi never stops time: it only shows and hides its notices.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class SceneObject;
class UiText;
class WebRequest;
}  // namespace engine

namespace brekka {

/// Fetches the page at `link` once the device is online (its answer is not used); offline its
/// text says so.
class LoadBundle : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LoadBundle";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::UiText> CnxText;  ///< the connection status text
  engine::Ref<engine::SceneObject> go;  ///< not used by code
  std::string link;                     ///< the page fetched; "" fetches nothing

  /// Engine call: "DOWNLOAD..." and a check every second from one second on.
  void start() override;
  /// Online: starts the fetch and returns true; offline: the text says so.
  bool checkCnx();

 private:
  engine::Sequence checkEverySecond();
  engine::Sequence fetch();
  void say(std::string_view text);

  std::shared_ptr<engine::WebRequest> page_;
};

/// Shows `NoInternet` while the device is offline and hides it (and `YesInternet`) online.
class Wifi : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Wifi";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> NoInternet;   ///< the offline notice
  engine::Ref<engine::SceneObject> YesInternet;  ///< hidden once online

  /// Engine call, every frame.
  void update() override;

 private:
  int shownOffline_ = -1;
};

}  // namespace brekka

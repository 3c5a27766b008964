// libFuzzer target: a clip file of arbitrary bytes goes through the real clip file loader.
// It must be refused with a message or loaded; a loaded clip is then played forward, backward
// and cross-faded on an object with the children its tracks name, without a crash or leak.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipParser.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/support/FrameDriver.h"

namespace {
namespace fs = std::filesystem;

void quiet(std::string_view) {}

const fs::path& folder() {
  static const fs::path path = [] {
    fs::path p = fs::temp_directory_path() / ("brekka-clip-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
  }();
  return path;
}

// Every child path a track names exists, so the player drives real transforms.
void addTrackTargets(engine::SceneObject& root, const engine::AnimationClip& clip, engine::Scene& scene) {
  for (const auto& track : clip.tracks()) {
    engine::Transform* at = &root.transform();
    std::string_view rest = track.path();
    while (!rest.empty()) {
      std::size_t slash = rest.find('/');
      std::string name(rest.substr(0, slash));
      engine::SceneObject* child = at->object().findChild(name);
      if (!child) child = &scene.create(name, at);
      at = &child->transform();
      rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
  }
}

void play(const engine::AnimationClip& clip) {
  testing_support::FrameDriver driver(30.0);
  engine::Scene& scene = driver.scene();
  engine::SceneObject& root = scene.create("Root");
  addTrackTargets(root, clip, scene);
  auto& player = root.addComponent<engine::ClipPlayer>();
  player.addClip(clip);
  if (!player.play(clip.name())) std::abort();
  driver.frames(3);
  player.setSpeed(clip.name(), -clip.speed() * 3.0f);
  driver.frames(3);
  player.setClipTime(clip.name(), clip.length() * 0.5f);
  player.crossFade(clip.name(), 0.1f);
  driver.frames(3);
  player.stop();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::setLogSink(quiet);
  const fs::path file = folder() / "fuzz.json";
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  std::string error;
  std::unique_ptr<engine::Asset> asset = engine::clipFileLoader(folder())("fuzz", error);
  if (!asset) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const auto* clip = dynamic_cast<const engine::AnimationClip*>(asset.get());
  if (!clip || clip->name() != "fuzz" || !(clip->length() > 0.0f)) std::abort();
  play(*clip);
  return 0;
}

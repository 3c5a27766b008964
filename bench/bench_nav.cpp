// Costs of navigation on a house-sized scene: a bake, a load from the cache, a path across the
// house and one agent step. Goals: bake under 300 ms, cached load under 20 ms, path under 50 us.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavigationWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::NavSource;

constexpr float kFrame = 1.0f / 60.0f;

// Two storeys of 4 x 3 rooms (6 x 5.33 m each, 3 m high) with a doorway in every inner wall,
// two pieces of furniture per room, and a flight of stairs in the south-east corner.
constexpr float kWidth = 24.0f, kDepth = 16.0f, kStorey = 3.0f, kDoor = 1.0f;
constexpr int kColumns = 4, kRows = 3;

void box(engine::Scene& scene, std::string_view role, glm::vec3 center, glm::vec3 size) {
  engine::SceneObject& o = scene.create("Part");
  o.transform().setPosition(center);
  auto& source = o.addComponent<NavSource>();
  source.role = role;
  source.size = size;
}

void wall(engine::Scene& scene, glm::vec3 center, glm::vec3 size) {
  box(scene, NavSource::kBlocking, center, size);
}

/// A wall along x (alongX) or z from `from` to `to` at `at`, with a door in the middle of each
/// room it separates.
void innerWall(engine::Scene& scene, float y, bool alongX, float at, float from, float to,
               int rooms) {
  const float length = (to - from) / static_cast<float>(rooms);
  for (int i = 0; i < rooms; ++i) {
    const float start = from + length * static_cast<float>(i);
    const float piece = (length - kDoor) / 2;
    for (float middle : {start + piece / 2, start + length - piece / 2}) {
      const glm::vec3 c =
          alongX ? glm::vec3(middle, y + 1.4f, at) : glm::vec3(at, y + 1.4f, middle);
      const glm::vec3 s = alongX ? glm::vec3(piece, 2.8f, 0.15f) : glm::vec3(0.15f, 2.8f, piece);
      wall(scene, c, s);
    }
  }
}

void storey(engine::Scene& scene, float y) {
  wall(scene, {kWidth / 2, y + 1.4f, -0.1f}, {kWidth + 0.4f, 2.8f, 0.2f});
  wall(scene, {kWidth / 2, y + 1.4f, kDepth + 0.1f}, {kWidth + 0.4f, 2.8f, 0.2f});
  wall(scene, {-0.1f, y + 1.4f, kDepth / 2}, {0.2f, 2.8f, kDepth});
  wall(scene, {kWidth + 0.1f, y + 1.4f, kDepth / 2}, {0.2f, 2.8f, kDepth});
  const float roomWidth = kWidth / kColumns, roomDepth = kDepth / kRows;
  for (int c = 1; c < kColumns; ++c) innerWall(scene, y, false, roomWidth * c, 0.0f, kDepth, kRows);
  for (int r = 1; r < kRows; ++r) innerWall(scene, y, true, roomDepth * r, 0.0f, kWidth, kColumns);
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      const glm::vec3 corner(roomWidth * c, y, roomDepth * r);
      box(scene, NavSource::kBlocking, corner + glm::vec3(3.0f, 0.4f, 3.4f), {1.2f, 0.8f, 0.8f});
      box(scene, NavSource::kBlocking, corner + glm::vec3(0.6f, 1.0f, 4.4f), {0.5f, 2.0f, 1.4f});
    }
  }
}

void buildHouse(engine::Scene& scene) {
  box(scene, NavSource::kWalkable, {kWidth / 2, -0.1f, kDepth / 2},
      {kWidth + 0.4f, 0.2f, kDepth + 0.4f});
  storey(scene, 0.0f);
  // The upper floor, open above the stairs (x 19..24, z 0..1.5).
  box(scene, NavSource::kWalkable, {9.5f, kStorey - 0.1f, kDepth / 2}, {19.0f, 0.2f, kDepth});
  box(scene, NavSource::kWalkable, {21.5f, kStorey - 0.1f, 8.75f}, {5.0f, 0.2f, 14.5f});
  storey(scene, kStorey);
  // Fifteen steps of 0.2 m up to the west, from x 22.75 to 19, with room to step on at the foot.
  for (int step = 0; step < 15; ++step) {
    const float top = 0.2f * static_cast<float>(step + 1);
    const float x = 22.75f - 0.25f * static_cast<float>(step);
    box(scene, NavSource::kWalkable, {x - 0.125f, top / 2, 0.75f}, {0.25f, top, 1.4f});
  }
}

engine::NavSettings uncached() {
  engine::NavSettings s;
  s.cacheFolder.clear();
  return s;
}

void BakeHouse(benchmark::State& state) {
  engine::Engine engine;
  buildHouse(engine.scene());
  auto& world = engine.addSystem<engine::NavigationWorld>(uncached());
  for (auto _ : state) {
    if (!world.bake(engine.scene()).ok) state.SkipWithError(world.lastBake().error.c_str());
  }
  state.counters["polygons"] = world.lastBake().polygonCount;
  state.counters["bakes"] = world.bakeCount();
}
BENCHMARK(BakeHouse)->Unit(benchmark::kMillisecond);

void LoadHouseFromCache(benchmark::State& state) {
  const fs::path folder =
      fs::temp_directory_path() / ("brekka-bench-nav-" + std::to_string(::getpid()));
  engine::NavSettings settings;
  settings.cacheFolder = folder;
  engine::Engine engine;
  buildHouse(engine.scene());
  auto& world = engine.addSystem<engine::NavigationWorld>(settings);
  world.bake(engine.scene());
  for (auto _ : state) {
    if (!world.bake(engine.scene()).fromCache) state.SkipWithError("the cache was not used");
  }
  state.counters["bakes"] = world.bakeCount();
  fs::remove_all(folder);
}
BENCHMARK(LoadHouseFromCache)->Unit(benchmark::kMillisecond);

void PathAcrossHouse(benchmark::State& state) {
  engine::Engine engine;
  buildHouse(engine.scene());
  auto& world = engine.addSystem<engine::NavigationWorld>(uncached());
  world.bake(engine.scene());
  const glm::vec3 from{1.0f, 0.0f, 15.0f};
  const glm::vec3 to =
      state.range(0) ? glm::vec3(1.0f, kStorey, 1.0f) : glm::vec3(23.0f, 0.0f, 2.5f);
  engine::NavPath path;
  for (auto _ : state) {
    path = world.findPath(from, to);
    benchmark::DoNotOptimize(path.corners.data());
  }
  if (path.status != engine::NavPathStatus::Complete) state.SkipWithError("no complete path");
  state.counters["metres"] = path.length();
  state.counters["corners"] = static_cast<double>(path.corners.size());
}
// 0: ground floor, corner to corner; 1: up the stairs to the far corner of the upper floor.
BENCHMARK(PathAcrossHouse)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void AgentStep(benchmark::State& state) {
  engine::Engine engine;
  buildHouse(engine.scene());
  auto& world = engine.addSystem<engine::NavigationWorld>(uncached());
  world.bake(engine.scene());
  engine::SceneObject& walker = engine.scene().create("Walker");
  auto& agent = walker.addComponent<engine::NavAgent>();
  const glm::vec3 start{1.0f, 0.0f, 15.0f}, goal{23.0f, 0.0f, 2.5f};
  agent.warp(start);
  agent.setDestination(goal);
  for (auto _ : state) {
    agent.step(kFrame);
    if (!agent.hasPath()) {
      agent.warp(start);  // a walk across the house every ~10 s of game time
      agent.setDestination(goal);
    }
  }
}
BENCHMARK(AgentStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

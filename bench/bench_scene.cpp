// Cost of loading scene files: a synthetic scene of 5 000 objects with 3 components each.
// The parse cases show the split: the loader's compact tree against the library's document,
// made and freed, over the same text. The many-keys case is one object of 80 000 members out
// of order.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/JsonTree.h"
#include "engine/scene/SceneManager.h"

namespace {

struct Light : engine::Component {
  static constexpr std::string_view kTypeName = "Light";
  std::string_view typeName() const override { return kTypeName; }
  float range = 1;
  glm::vec3 colour{1.0f};
};

struct Follower : engine::Component {
  static constexpr std::string_view kTypeName = "Follower";
  std::string_view typeName() const override { return kTypeName; }
  engine::Ref<engine::SceneObject> target;
  float speed = 1;
};

struct Label : engine::Component {
  static constexpr std::string_view kTypeName = "Label";
  std::string_view typeName() const override { return kTypeName; }
  std::string text;
};

std::string syntheticScene(int objects) {
  std::string json = R"({"objects": [)";
  for (int i = 0; i < objects; ++i) {
    std::string n = std::to_string(i);
    json += (i ? "," : "");
    json += R"({"name": "object)" + n + R"(", "transform": {"position": [)" + n + R"(, 0, 1]},
      "components": [{"type": "Light", "fields": {"range": 4, "colour": [1, 0.5, 0.2]}},
                     {"type": "Follower", "fields": {"target": "object)" + std::to_string((i + 1) % objects) + R"(", "speed": 2}},
                     {"type": "Label", "fields": {"text": "room )" + n + R"("}}]})";
  }
  return json + "]}";
}

void LoadSyntheticScene(benchmark::State& state) {
  std::filesystem::path root = std::filesystem::temp_directory_path() / "brekka-bench-scene";
  std::filesystem::create_directories(root / "scenes");
  std::ofstream(root / "scenes" / "build.json") << R"({"scenes": ["Big"]})";
  std::ofstream(root / "scenes" / "Big.json") << syntheticScene(static_cast<int>(state.range(0)));
  engine::ComponentRegistry registry;
  registry.add<Light>().field("range", &Light::range).field("colour", &Light::colour);
  registry.add<Follower>().field("target", &Follower::target).field("speed", &Follower::speed);
  registry.add<Label>().field("text", &Label::text);
  for (auto _ : state) {
    auto engine = std::make_unique<engine::Engine>();
    auto& scenes = engine->addSystem<engine::SceneManager>(*engine, registry, root);
    std::vector<engine::SceneError> errors;
    scenes.readBuildList(errors);
    errors = scenes.loadNow("Big");
    if (!errors.empty()) state.SkipWithError(errors.front().text().c_str());
    // Tearing the scene down is not part of loading it.
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(LoadSyntheticScene)->Arg(5000)->Unit(benchmark::kMillisecond);

// Parses `text` into the loader's tree once per iteration.
void parseEachIteration(benchmark::State& state, const std::string& text) {
  engine::SceneError error;
  for (auto _ : state) {
    std::optional<engine::JsonTree> tree = engine::JsonTree::parse(text, "Bench.json", error);
    if (!tree) state.SkipWithError(error.text().c_str());
    benchmark::DoNotOptimize(tree);
  }
}

void ParseSyntheticScene(benchmark::State& state) {
  parseEachIteration(state, syntheticScene(static_cast<int>(state.range(0))));
}
BENCHMARK(ParseSyntheticScene)->Arg(5000)->Unit(benchmark::kMillisecond);

void ParseSyntheticSceneAsLibraryDocument(benchmark::State& state) {
  std::string text = syntheticScene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    engine::Json document = engine::Json::parse(text, nullptr, true, true);
    benchmark::DoNotOptimize(document);
  }
}
BENCHMARK(ParseSyntheticSceneAsLibraryDocument)->Arg(5000)->Unit(benchmark::kMillisecond);

// One object of many members written in reverse key order: the worst case for ordering them.
void ParseObjectOfManyKeysInReverseOrder(benchmark::State& state) {
  std::string text = "{";
  for (auto i = state.range(0); i > 0; --i) text += (text.size() > 1 ? ", \"k" : "\"k") + std::to_string(i) + "\": 0";
  parseEachIteration(state, text + "}");
}
BENCHMARK(ParseObjectOfManyKeysInReverseOrder)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Costs of the physics module: ray casts in a house-sized static scene, and world steps with
// moving bodies and triggers.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Serves as the frame length passed to engine.frame and as the time factor that turns the mover's
// velocity into a displacement.
constexpr float kStep = engine::Time::fixedDeltaTime;

// Adds a collider but no RigidBody, so floors, walls, furniture and trigger volumes all come from
// here. Size and trigger flag are set before endBuild closes the build.
engine::SceneObject& staticBox(engine::Engine& engine, glm::vec3 position, glm::vec3 size,
                               bool trigger = false) {
  engine::Scene& scene = engine.scene();
  scene.beginBuild();
  engine::SceneObject& o = scene.create(trigger ? "trigger" : "box");
  o.transform().setPosition(position);
  auto& box = o.addComponent<engine::BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  scene.endBuild();
  return o;
}

// A 40 x 40 m house of 4 m rooms: floor tiles, walls with door gaps, furniture: 2000 colliders.
int buildHouse(engine::Engine& engine) {
  // The fixed seed gives the same furniture on every run, which keeps timings comparable.
  engine::Random random(7);
  int count = 0;
  for (int x = 0; x < 20; ++x) {
    for (int z = 0; z < 20; ++z, ++count)
      staticBox(engine, {x * 2.0f + 1, -0.1f, z * 2.0f + 1}, {2, 0.2f, 2});
  }
  // Eleven wall lines in each direction close ten rooms. With along = 4, the pieces cover 4 to 5.5
  // and 6.5 to 8, leaving the door at 5.5 to 6.5.
  for (int room = 0; room <= 10; ++room) {
    for (int span = 0; span < 10; ++span) {
      float along = span * 4.0f;
      // Each 4 m wall span has a 1 m door gap: two pieces.
      staticBox(engine, {room * 4.0f, 1.25f, along + 0.75f}, {0.2f, 2.5f, 1.5f});
      staticBox(engine, {room * 4.0f, 1.25f, along + 3.25f}, {0.2f, 2.5f, 1.5f});
      staticBox(engine, {along + 0.75f, 1.25f, room * 4.0f}, {1.5f, 2.5f, 0.2f});
      staticBox(engine, {along + 3.25f, 1.25f, room * 4.0f}, {1.5f, 2.5f, 0.2f});
      count += 4;
    }
  }
  // Tiles and walls make 400 + 440 = 840 colliders, so 1160 random boxes follow. Every twentieth
  // count is a trigger, 58 in all.
  while (count < 2000) {
    glm::vec3 size{random.range(0.3f, 1.5f), random.range(0.3f, 1.8f), random.range(0.3f, 1.5f)};
    // Half the height as y stands the box on the floor, whose tiles have their top at y = 0.
    glm::vec3 at{random.range(0.5f, 39.5f), size.y / 2, random.range(0.5f, 39.5f)};
    staticBox(engine, at, size, count % 20 == 0);
    ++count;
  }
  // These frames run before the callers start timing, so the first steps after creating 2000
  // colliders stay out of the results.
  for (int i = 0; i < 200; ++i) engine.frame(kStep);
  return count;
}

void RaycastsInAHouse(benchmark::State& state) {
  engine::Engine engine;
  auto& world = engine.addSystem<engine::PhysicsWorld>();
  buildHouse(engine);
  engine::Random random(11);
  struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
  };
  std::vector<Ray> rays;
  // Rays are drawn ahead of the timed loop, so random number generation costs nothing there and
  // each iteration casts the same 1000 rays.
  for (int i = 0; i < 1000; ++i) {
    glm::vec3 origin{random.range(1.0f, 39.0f), 1.6f, random.range(1.0f, 39.0f)};
    glm::vec3 direction{random.range(-1.0f, 1.0f), random.range(-0.3f, 0.1f),
                        random.range(-1.0f, 1.0f)};
    rays.push_back({origin, direction});
  }
  int hits = 0;
  for (auto _ : state) {
    for (const Ray& r : rays) hits += world.raycast(r.origin, r.direction, 30.0f).has_value();
  }
  benchmark::DoNotOptimize(hits);
  // The rate is 1000 rays times the iterations per second, and inverting it gives seconds per ray:
  // an iteration of 500 us reports 0.5 us.
  state.counters["per_ray"] = benchmark::Counter(
      1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // hits adds up over all iterations, hence the division by rays times iterations.
  state.counters["hit_share"] = static_cast<double>(hits) / (1000.0 * state.iterations());
}
BENCHMARK(RaycastsInAHouse)->Unit(benchmark::kMicrosecond);

// Gives its body a fresh random push every half second so the bodies never settle.
struct Stirrer : engine::Component {
  std::string_view typeName() const override { return "Stirrer"; }
  void fixedUpdate() override {
    // Each instance counts its own steps, and the first push comes on step 25, not on step 0.
    if (++steps % 25 != 0) return;
    glm::vec3 push{random().range(-3.0f, 3.0f), random().range(0.0f, 2.0f),
                   random().range(-3.0f, 3.0f)};
    // The lookup result is used unchecked, so an object with a Stirrer must also have a RigidBody.
    object().getComponent<engine::RigidBody>()->addForce(push, engine::ForceMode::VelocityChange);
  }
  int steps = 0;
};

// Adds enter, stay and exit callbacks into one total, so a body lingering in a trigger keeps
// raising it with each stay call.
struct Counter : engine::Component {
  std::string_view typeName() const override { return "Counter"; }
  void onTriggerEnter(engine::SceneObject&) override { ++events; }
  void onTriggerStay(engine::SceneObject&) override { ++events; }
  void onTriggerExit(engine::SceneObject&) override { ++events; }
  long events = 0;
};

void StepWithMovingBodiesAndTriggers(benchmark::State& state) {
  engine::Engine engine(3);
  engine.addSystem<engine::PhysicsWorld>();
  engine::Scene& scene = engine.scene();
  staticBox(engine, {10, -0.5f, 10}, {24, 1, 24});
  // Sides 0 and 2 are the walls at z = -1 and 21, sides 1 and 3 those at x = -1 and 21. They keep
  // the stirred bodies on the floor slab.
  for (int side = 0; side < 4; ++side) {
    bool alongX = side % 2 == 0;
    float at = side < 2 ? -1.0f : 21.0f;
    staticBox(engine, alongX ? glm::vec3(10, 1, at) : glm::vec3(at, 1, 10),
              alongX ? glm::vec3(24, 2, 0.5f) : glm::vec3(0.5f, 2, 24));
  }
  std::vector<Counter*> counters;
  for (int i = 0; i < 50; ++i) {
    engine::SceneObject& t =
        staticBox(engine, {(i % 10) * 2.0f + 1, 0.5f, (i / 10) * 4.0f + 1}, {1.5f, 1, 1.5f}, true);
    counters.push_back(&t.addComponent<Counter>());
  }
  for (int i = 0; i < 200; ++i) {
    scene.beginBuild();
    engine::SceneObject& b = scene.create("body");
    // Bodies start in layers of 14, 0.8 m apart in height. Since i * 7 % 14 is 0 for even i and 7
    // for odd i, spheres line up at z = 0.7 and boxes at z = 10.5, and no two bodies start
    // overlapping.
    b.transform().setPosition(
        {(i % 14) * 1.4f + 0.7f, 1.0f + (i / 14) * 0.8f, ((i * 7) % 14) * 1.4f + 0.7f});
    if (i % 2 == 0) {
      b.addComponent<engine::SphereCollider>().radius = 0.3f;
    } else {
      b.addComponent<engine::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    }
    b.addComponent<engine::RigidBody>();
    b.addComponent<Stirrer>();
    scene.endBuild();
  }
  // Lets the bodies drop and receive several pushes before timing starts.
  for (int i = 0; i < 150; ++i) engine.frame(kStep);
  // The counters have been running since the first frame, so the warm-up total is subtracted below
  // to leave the events of the timed steps.
  long before = 0;
  for (Counter* c : counters) before += c->events;
  for (auto _ : state) engine.frame(kStep);  // one physics step per frame
  long events = -before;
  for (Counter* c : counters) events += c->events;
  state.counters["trigger_events_per_step"] =
      benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(StepWithMovingBodiesAndTriggers)->Unit(benchmark::kMicrosecond);

void MoverWalksThroughTheHouse(benchmark::State& state) {
  engine::Engine engine;
  engine.addSystem<engine::PhysicsWorld>();
  buildHouse(engine);
  engine::Scene& scene = engine.scene();
  scene.beginBuild();
  engine::SceneObject& player = scene.create("player");
  player.transform().setPosition({2, 0.1f, 2});
  auto& mover = player.addComponent<engine::CharacterMover>();
  mover.height = 1.8f;
  mover.radius = 0.4f;
  // Half the height, which puts the bottom of the capsule at the object's origin.
  mover.center = {0, 0.9f, 0};
  scene.endBuild();
  float angle = 0;
  for (auto _ : state) {
    // The heading turns 0.01 rad per move, a full circle in about 628 iterations, so the walk
    // keeps changing direction among the walls. No engine frame runs in this loop; only move is
    // timed.
    angle += 0.01f;
    mover.move(glm::vec3(std::sin(angle) * 4, -1, std::cos(angle) * 4) * kStep);
  }
}
BENCHMARK(MoverWalksThroughTheHouse)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Navigation through the real engine: bake, agents, carving obstacles and the baked-mesh cache,
// on one small fixture of two rooms.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavBaker.h"
#include "engine/nav/NavCache.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavigationWorld.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::NavAgent;
using engine::NavigationWorld;
using engine::NavObstacle;
using engine::NavPathStatus;
using engine::NavSettings;
using engine::NavSource;
using engine::SceneObject;
using testing_support::FrameDriver;
using testing_support::LogCapture;

/// A cache folder of the test's own, emptied before and after.
class CacheFolder {
 public:
  // Must run inside a running test, since current_test_info() returns null elsewhere.
  // Parameterised tests carry slashes in both names, so "Changes/NavCacheChange" with
  // "ChangedInputsBakeAgain/WallMoved" becomes one flat folder name,
  // "Changes-NavCacheChange-ChangedInputsBakeAgain-WallMoved", and the parameters of one test do
  // not share a folder.
  CacheFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : name) {
      if (c == '/') c = '-';
    }
    path_ = fs::path(testing::TempDir()) / ("brekka-nav-" + name);
    // A run that was killed leaves its files behind, and a leftover cache file would turn the
    // first bake of the next run into a load. Removing a folder that does not exist is not an
    // error.
    fs::remove_all(path_);
  }
  // Tests declare the folder before their TwoRooms, so it is destroyed after them and the files
  // are removed once the worlds are gone.
  ~CacheFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Start and goal share the near door's z, so the path between them is one straight line of 10 - 2
// = 8 m. Several distance checks rest on that number.
constexpr glm::vec3 kStartA{2.0f, 0.0f, 1.5f};
constexpr glm::vec3 kGoalB{10.0f, 0.0f, 1.5f};
constexpr float kNearDoorZ = 1.5f;
constexpr float kFarDoorZ = 4.5f;
constexpr float kDoorWidth = 1.2f;

// Default settings but for the cleared cache folder. The cache tests build their settings
// themselves and point them at a CacheFolder.
NavSettings uncachedSettings() {
  NavSettings s;
  s.cacheFolder.clear();
  return s;
}

/// Two rooms side by side, A (x 0..6) and B (x 6..12), z 0..6, floor top at y = 0, walls 2.5 m
/// high. The wall between them has a near door (centre z 1.5) and a far door (centre z 4.5),
/// each 1.2 m wide. A walkable platform outside the east wall (x 13..15) cannot be reached.
struct TwoRooms {
  // Builds the scene but does not bake it, so that a test can still move a wall or add objects
  // before calling bake().
  explicit TwoRooms(NavSettings settings = uncachedSettings())
      : world(driver.engine().addSystem<NavigationWorld>(std::move(settings))) {
    // The centre lies 0.1 below zero and the box is 0.2 high, which puts the top at y = 0. In x it
    // spans 6 ± 6.2, that is -0.2 to 12.2, so the floor also runs under the outer walls.
    box("Floor", NavSource::kWalkable, {6.0f, -0.1f, 3.0f}, {12.4f, 0.2f, 6.4f});
    // Spans x 13 to 15, leaving a gap of 0.8 m to the floor's edge at 12.2. With the east wall in
    // between, no path leads here.
    box("Platform", NavSource::kWalkable, {14.0f, -0.1f, 3.0f}, {2.0f, 0.2f, 6.0f});
    wall("SouthWall", {6.0f, 1.25f, -0.1f}, {12.4f, 2.5f, 0.2f});
    wall("NorthWall", {6.0f, 1.25f, 6.1f}, {12.4f, 2.5f, 0.2f});
    wall("WestWall", {-0.1f, 1.25f, 3.0f}, {0.2f, 2.5f, 6.0f});
    wall("EastWall", {12.1f, 1.25f, 3.0f}, {0.2f, 2.5f, 6.0f});
    // With a width of 1.2 the near door is open from z 0.9 to 2.1 and the far door from 3.9 to
    // 5.1. The three wall pieces below fill what is left: 0 to 0.9, 2.1 to 3.9 and 5.1 to 6.
    const float nearLow = kNearDoorZ - kDoorWidth / 2, nearHigh = kNearDoorZ + kDoorWidth / 2;
    const float farLow = kFarDoorZ - kDoorWidth / 2, farHigh = kFarDoorZ + kDoorWidth / 2;
    middleWall("MiddleWallSouth", 0.0f, nearLow);
    middleWall("MiddleWallCentre", nearHigh, farLow);
    middleWall("MiddleWallNorth", farHigh, 6.0f);
  }

  // Creates an object centred on `at`, with a NavSource of the given full size. The mesh does not
  // know of it until the next bake().
  SceneObject& box(const std::string& name, std::string_view role, glm::vec3 at, glm::vec3 size) {
    SceneObject& o = driver.scene().create(name);
    o.transform().setPosition(at);
    auto& source = o.addComponent<NavSource>();
    source.role = role;
    source.size = size;
    return o;
  }
  void wall(const std::string& name, glm::vec3 at, glm::vec3 size) {
    box(name, NavSource::kBlocking, at, size);
  }
  void middleWall(const std::string& name, float zLow, float zHigh) {
    // Turns a z range into a centre and a length: 2.1 to 3.9 gives centre 3.0 and length 1.8. In x
    // the wall covers 5.9 to 6.1.
    wall(name, {6.0f, 1.25f, (zLow + zHigh) / 2}, {0.2f, 2.5f, zHigh - zLow});
  }

  const engine::NavBakeResult& bake() { return world.bake(driver.scene()); }

  // The object is placed before it gets its NavAgent, so the agent starts out at `at`. The log
  // checks look for the default name "Walker", so changing it here breaks them.
  NavAgent& agent(glm::vec3 at, const std::string& name = "Walker") {
    SceneObject& o = driver.scene().create(name);
    o.transform().setPosition(at);
    return o.addComponent<NavAgent>();
  }

  /// A carving box filling the near door.
  NavObstacle& doorBlock() {
    SceneObject& o = driver.scene().create("DoorBlock");
    o.transform().setPosition({6.0f, 1.0f, kNearDoorZ});
    auto& obstacle = o.addComponent<NavObstacle>();
    // Larger than the opening on purpose: 1.4 m across a 1.2 m door reaches 0.1 m into the wall on
    // each side, and 0.3 m is thicker than the 0.2 m wall, so no sliver of floor stays open beside
    // it.
    obstacle.size = {0.3f, 2.0f, kDoorWidth + 0.2f};
    obstacle.carve = true;
    return obstacle;
  }

  /// Runs a frame (obstacles hand their changes to the tile cache in it), then frames until the
  /// tile cache has carved every change; false if that takes more than 10 frames.
  bool settle() {
    // Before this frame the world has not heard of the change and may still call itself up to
    // date, which would end the wait below at once. This step and the 9 frames after it make up
    // the limit of 10.
    driver.step();
    return driver.until([&] { return world.upToDate(); }, 9);
  }

  /// Runs frames until the agent has arrived (at most 30 s); `maxZ` gets the largest z it passed.
  bool walk(NavAgent& a, float* maxZ = nullptr) {
    // Arrival is read from having no path and none pending; the pending check keeps a replan on
    // the way from passing as the end. An agent that never got a path looks the same, so callers
    // first assert that setDestination() succeeded. `maxZ` is only ever raised, so the caller must
    // set it before each walk.
    return driver.until(
        [&] {
          if (maxZ) *maxZ = std::max(*maxZ, a.transform().position().z);
          return !a.hasPath() && !a.pathPending();
        },
        30 * 60);
  }

  // The order of these two members matters: `world` refers to a system living in the driver's
  // engine, so the driver has to be constructed first and destroyed last.
  FrameDriver driver;
  NavigationWorld& world;
};

// Leaves out y, so a difference in height between the mesh surface and the floor does not count as
// distance.
float flatDistance(glm::vec3 a, glm::vec3 b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Asks for the nearest mesh point in a narrow, tall box around p and accepts it only within 1 cm
// of p in x and z. A mesh edge that is merely close by is therefore not enough. Needs a successful
// bake first, because mesh() is null without one.
bool walkable(const NavigationWorld& world, glm::vec3 p) {
  const auto found = world.mesh()->nearest(p, {0.05f, 1.0f, 0.05f});
  return found && flatDistance(found->position, p) < 0.01f;
}

// ---------------------------------------------------------------------------------------------
// Bake

struct WindingCase {
  const char* name;
  // Indices into the four corners of the test's quad, three for each triangle.
  std::vector<int> triangles;
  glm::vec3 scale;
  // Whether the bake is expected to succeed with this winding.
  bool walkable;
};

// GoogleTest calls this to show the parameter in its messages; without it a struct is printed as
// raw bytes. It is found through the type's namespace, so it must stay in the same namespace as
// the struct.
void PrintTo(const WindingCase& c, std::ostream* os) { *os << c.name; }

class NavBakeWinding : public testing::TestWithParam<WindingCase> {};

TEST_P(NavBakeWinding, WalkableFacesAreClockwiseSeenFromAbove) {
  const WindingCase& c = GetParam();
  LogCapture log;
  FrameDriver driver;
  auto& world = driver.engine().addSystem<NavigationWorld>(uncachedSettings());
  SceneObject& floor = driver.scene().create("Floor");
  // A scale of -1 in x mirrors the quad, which by itself reverses how its triangles look from
  // above. The mirrored case still expects a walkable floor, so the winding rule has to hold for
  // the mesh as authored, before the object's scale.
  floor.transform().setLocalScale(c.scale);
  auto& source = floor.addComponent<NavSource>();
  source.shape = NavSource::kMesh;
  // Seen from above (looking down -y, x right, z up the page): origin, +z, then +x is clockwise.
  source.vertices = {{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}};
  source.triangles = c.triangles;

  const engine::NavBakeResult& result = world.bake(driver.scene());

  EXPECT_EQ(result.ok, c.walkable) << result.error;
  if (c.walkable) {
    // The middle of the 4 by 4 quad after scaling: x is 2 unmirrored and -2 mirrored, while z
    // stays 2.
    EXPECT_TRUE(world.nearestPoint(glm::vec3(2.0f * c.scale.x, 0.0f, 2.0f)).has_value());
  } else {
    EXPECT_NE(result.error.find("wound clockwise seen from above"), std::string::npos)
        << result.error;
    EXPECT_EQ(log.count({"no navigation mesh", "wound clockwise"}), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windings, NavBakeWinding,
    testing::Values(WindingCase{"Clockwise", {0, 1, 2, 0, 2, 3}, {1, 1, 1}, true},
                    WindingCase{"CounterClockwise", {0, 2, 1, 0, 3, 2}, {1, 1, 1}, false},
                    WindingCase{"ClockwiseMirrored", {0, 1, 2, 0, 2, 3}, {-1, 1, 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A scene holding nothing but a blocking wall must fail to bake, and an agent in it must stay put,
// refuse destinations and report the cause once.
TEST(NavBake, NoWalkableGeometryGivesAClearErrorAndInertAgents) {
  LogCapture log;
  FrameDriver driver;
  auto& world = driver.engine().addSystem<NavigationWorld>(uncachedSettings());
  SceneObject& wall = driver.scene().create("Wall");
  auto& source = wall.addComponent<NavSource>();
  source.role = NavSource::kBlocking;
  source.size = {4.0f, 2.5f, 0.2f};
  SceneObject& walker = driver.scene().create("Walker");
  walker.transform().setPosition({1.0f, 0.0f, 1.0f});
  auto& agent = walker.addComponent<NavAgent>();

  const engine::NavBakeResult& result = world.bake(driver.scene());
  // The frames come before the log check so that a message repeated each frame would be counted
  // ten times rather than once.
  driver.frames(10);

  EXPECT_FALSE(result.ok);
  EXPECT_EQ(world.mesh(), nullptr);
  EXPECT_NE(result.error.find("no walkable geometry"), std::string::npos) << result.error;
  EXPECT_EQ(log.count({"NavAgent on \"Walker\"", "no walkable geometry", "stays where it is"}), 1)
      << "one line naming the agent's object, not one per frame";
  EXPECT_FALSE(agent.setDestination({3.0f, 0.0f, 1.0f}));
  driver.frames(10);
  // Compared exactly: an agent without a mesh must not touch its transform, not even to snap it.
  EXPECT_EQ(walker.transform().position(), glm::vec3(1.0f, 0.0f, 1.0f));
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
  EXPECT_FALSE(agent.isOnNavMesh());
}

// ---------------------------------------------------------------------------------------------
// Agents

class NavAgentArrival : public testing::TestWithParam<float> {};

// Follows one walk from A to B through its stages: the planned path, the first frame of turning,
// the speed on the way, the final stand, and half a second of standing still.
TEST_P(NavAgentArrival, ReachesTheOtherRoomAndStandsWithZeroVelocity) {
  const float stopping = GetParam();
  TwoRooms rooms;
  ASSERT_TRUE(rooms.bake().ok);
  NavAgent& agent = rooms.agent(kStartA);
  agent.stoppingDistance = stopping;
  ASSERT_TRUE(agent.setDestination(kGoalB));
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
  EXPECT_NEAR(agent.remainingDistance(), 8.0f, 0.05f) << "straight through the near door";

  // One frame is 1/60 s and the agent starts at yaw 0, so its yaw after this step is a sixtieth of
  // the turn rate per second.
  rooms.driver.step();
  EXPECT_NEAR(agent.transform().eulerAngles().y, agent.angularSpeed / 60.0f, 0.01f)
      << "turns from +z toward its motion along +x at the turn rate: a positive yaw";
  rooms.driver.seconds(1.0);
  const glm::vec3 v = agent.velocity();
  EXPECT_NE(v, glm::vec3(0.0f));
  EXPECT_LE(glm::length(v), agent.speed + 1e-3f);

  float maxZ = 0.0f;
  ASSERT_TRUE(rooms.walk(agent, &maxZ));
  const glm::vec3 stood = agent.transform().position();
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
  // With a stopping distance of 1.5 the agent stands near x = 8.5 instead of 10.
  EXPECT_NEAR(flatDistance(stood, kGoalB), stopping, 0.02f);
  // The limit is 2.1, the near door's upper edge. A detour through the far door would have to pass
  // z 3.9.
  EXPECT_LT(maxZ, kNearDoorZ + kDoorWidth / 2) << "went through the near door";
  EXPECT_NEAR(agent.transform().eulerAngles().y, 90.0f, 1.0f) << "faces +x, where it walked";
  // Only without a stopping distance does the agent reach the destination itself, and then
  // position and remaining distance must match exactly, not nearly.
  if (stopping == 0.0f) {
    EXPECT_EQ(stood, agent.destination()) << "lands exactly on the snapped destination";
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
  }
  // Exact comparison over 30 frames catches jitter around the goal that a tolerance would hide.
  for (int i = 0; i < 30; ++i) {
    rooms.driver.step();
    ASSERT_EQ(agent.velocity(), glm::vec3(0.0f)) << "frame " << i;
    ASSERT_EQ(agent.transform().position(), stood);
  }
}

INSTANTIATE_TEST_SUITE_P(StoppingDistances, NavAgentArrival, testing::Values(0.0f, 1.5f));

class NavAgentSpeed : public testing::TestWithParam<float> {};

// The new speed has to show in the very next frame, both in the distance moved and in the reported
// velocity, with no ramp between the old and the new speed.
TEST_P(NavAgentSpeed, ChangeTakesEffectAtOnce) {
  const float newSpeed = GetParam();
  TwoRooms rooms;
  ASSERT_TRUE(rooms.bake().ok);
  NavAgent& agent = rooms.agent(kStartA);
  agent.speed = 1.0f;
  ASSERT_TRUE(agent.setDestination(kGoalB));
  // At 1 m/s the agent is at most about 1 m along, near x = 3, and the wall only comes at 5.9. No
  // corner or arrival can therefore slow it in the measured frame.
  rooms.driver.seconds(1.0);  // up to speed, still on the straight run to the door
  ASSERT_NEAR(glm::length(agent.velocity()), 1.0f, 1e-3f);

  agent.speed = newSpeed;
  const glm::vec3 before = agent.transform().position();
  rooms.driver.step();

  const float moved = glm::distance(agent.transform().position(), before);
  // One frame at 3 m/s covers 0.05 m, and at 0.5 m/s a little over 0.008 m.
  EXPECT_NEAR(moved, newSpeed / 60.0f, 1e-4f);
  EXPECT_NEAR(glm::length(agent.velocity()), newSpeed, 1e-3f);
  if (newSpeed == 0.0f) {
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(agent.hasPath()) << "speed 0 stands without giving up the path";
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, NavAgentSpeed, testing::Values(3.0f, 0.5f, 0.0f));

TEST(NavAgentControl, StopStandsAtOnceAndResumeWalksOn) {
  TwoRooms rooms;
  ASSERT_TRUE(rooms.bake().ok);
  NavAgent& agent = rooms.agent(kStartA);
  ASSERT_TRUE(agent.setDestination(kGoalB));
  rooms.driver.seconds(0.5);

  agent.stop();
  // Checked with no frame in between: stop() itself must clear the velocity, not the next update.
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
  const glm::vec3 held = agent.transform().position();
  rooms.driver.frames(20);
  EXPECT_TRUE(agent.isStopped());
  EXPECT_EQ(agent.transform().position(), held);
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));

  agent.resume();
  // Had stop() dropped the path, this walk would end at once and the position check below would
  // fail.
  ASSERT_TRUE(rooms.walk(agent));
  EXPECT_LT(flatDistance(agent.transform().position(), kGoalB), 1e-3f);
}

TEST(NavAgentControl, WarpMovesAtOnceAndWalksOnFromThere) {
  LogCapture log;
  TwoRooms rooms;
  ASSERT_TRUE(rooms.bake().ok);
  NavAgent& agent = rooms.agent(kStartA);
  ASSERT_TRUE(agent.setDestination(kGoalB));
  rooms.driver.seconds(0.5);

  // A point in room B, so the way to the goal no longer crosses a door: 1 m in x and 3 m in z make
  // a straight 3.16 m.
  const glm::vec3 target{9.0f, 0.0f, 4.5f};
  ASSERT_TRUE(agent.warp(target));
  EXPECT_LT(flatDistance(agent.transform().position(), target), 1e-4f);
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
  EXPECT_TRUE(agent.hasPath()) << "keeps its destination";
  EXPECT_NEAR(agent.remainingDistance(), glm::distance(glm::vec2(9, 4.5), glm::vec2(10, 1.5)),
              0.05f);

  const glm::vec3 kept = agent.transform().position();
  // A target away from the mesh makes warp() return false, log one line and leave the agent where
  // it was.
  EXPECT_FALSE(agent.warp({50.0f, 0.0f, 50.0f}));
  EXPECT_EQ(log.count({"NavAgent on \"Walker\"", "cannot warp to (50, 0, 50)"}), 1);
  EXPECT_EQ(agent.transform().position(), kept);

  const glm::vec3 putBack{3.0f, 0.0f, 1.5f};
  // The new place is back in room A, so the agent must plan through the door again, 10 - 3 = 7 m.
  agent.transform().setPosition(putBack);  // moved by other code: taken as a warp
  rooms.driver.step();
  // The step that notices the move may also walk on, so one frame of travel is allowed on top of
  // the rounding.
  EXPECT_LT(flatDistance(agent.transform().position(), putBack), agent.speed / 60.0f + 1e-3f);
  EXPECT_NEAR(agent.remainingDistance(), 7.0f, 0.1f);

  ASSERT_TRUE(rooms.walk(agent));
  EXPECT_LT(flatDistance(agent.transform().position(), kGoalB), 1e-3f);
}

TEST(NavAgentControl, DeactivatedAgentFreezesAndWalksOnFromWhereItWasMoved) {
  TwoRooms rooms;
  ASSERT_TRUE(rooms.bake().ok);
  NavAgent& agent = rooms.agent(kStartA);
  SceneObject& walker = agent.object();
  ASSERT_TRUE(agent.setDestination(kGoalB));
  rooms.driver.seconds(0.5);

  // While the object is inactive the agent neither moves nor reports a velocity, yet it keeps its
  // destination for when it is switched on again.
  walker.setActive(false);
  const glm::vec3 frozen = walker.transform().position();
  rooms.driver.frames(30);
  EXPECT_EQ(walker.transform().position(), frozen);
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));

  // The straight line from here to the goal crosses the middle wall at z of about 4.2, within the
  // far door's 3.9 to 5.1, whereas the near door would mean a detour south.
  const glm::vec3 moved{4.5f, 0.0f, 5.2f};
  walker.transform().setPosition(moved);
  walker.setActive(true);
  rooms.driver.step();
  EXPECT_LT(flatDistance(walker.transform().position(), moved), agent.speed / 60.0f + 1e-3f)
      << "continues from the new place, not from where it froze";
  float maxZ = 0.0f;
  ASSERT_TRUE(rooms.walk(agent, &maxZ));
  EXPECT_LT(flatDistance(walker.transform().position(), kGoalB), 1e-3f);
  EXPECT_GT(maxZ, 4.0f) << "from the north of room A the far door is the shorter way";
}

struct DestinationCase {
  const char* name;
  glm::vec3 asked;
  // What setDestination() should return. A clamped or partly reachable target still counts as
  // accepted.
  bool accepted;
  NavPathStatus status;
  glm::vec2 snappedXZ;  // where the agent is sent (x, z); ignored when refused
  const char* logged;   // a part of the log line, or "" for none
};

void PrintTo(const DestinationCase& c, std::ostream* os) { *os << c.name; }

class NavAgentDestination : public testing::TestWithParam<DestinationCase> {};

// Covers the three outcomes of setDestination(): the point is taken onto the mesh, replaced by the
// nearest place the agent can get to, or refused with the agent left standing.
TEST_P(NavAgentDestination, SnapsClampsOrRefuses) {
  const DestinationCase& c = GetParam();
  LogCapture log;
  TwoRooms rooms;
  ASSERT_TRUE(rooms.bake().ok);
  NavAgent& agent = rooms.agent(kStartA);

  EXPECT_EQ(agent.setDestination(c.asked), c.accepted);
  // An empty `logged` means the whole run so far must have logged nothing, fixture and bake
  // included, because the capture starts before them.
  if (*c.logged) {
    EXPECT_EQ(log.count({"NavAgent on \"Walker\"", c.logged}), 1);
  } else {
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_EQ(log.lines().size(), 0u) << log.lines().front();
  }
  if (!c.accepted) {
    EXPECT_FALSE(agent.hasPath());
    rooms.driver.frames(30);
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
    EXPECT_LT(flatDistance(agent.transform().position(), kStartA), 1e-4f);
    return;
  }
  // A target on the platform outside the east wall gives Partial: the agent is sent to the edge of
  // room B facing it, at x 11.55, and arriving there ends the walk.
  EXPECT_EQ(agent.pathStatus(), c.status);
  const glm::vec3 d = agent.destination();
  // The tolerance of 0.1 m takes up voxel rounding at the mesh edge. The wall face at z 6 less the
  // 0.35 m radius would be 5.65, and the clamped case expects 5.55.
  EXPECT_NEAR(d.x, c.snappedXZ.x, 0.1f);
  EXPECT_NEAR(d.z, c.snappedXZ.y, 0.1f);
  ASSERT_TRUE(rooms.walk(agent));
  // Arrival is exact against the destination the agent reports, not against the point asked for.
  EXPECT_EQ(agent.transform().position(), d);
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
}

// NaN makes ordered comparisons false, so a bounds check alone may not catch it; it gets a case
// and a log text of its own.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Room B's walkable ground ends about the agent radius (0.35 m, rounded up to whole voxels and
// simplified) inside its walls.
INSTANTIATE_TEST_SUITE_P(Destinations, NavAgentDestination,
                         testing::Values(DestinationCase{"OnTheMesh",
                                                         {10.0f, 0.4f, 3.0f},
                                                         true,
                                                         NavPathStatus::Complete,
                                                         {10.0f, 3.0f},
                                                         ""},
                                         DestinationCase{"FarOffTheMeshIsClamped",
                                                         {10.0f, 0.0f, 20.0f},
                                                         true,
                                                         NavPathStatus::Complete,
                                                         {10.0f, 5.55f},
                                                         ""},
                                         DestinationCase{"UnreachableGivesNearestReachable",
                                                         {14.0f, 0.0f, 3.0f},
                                                         true,
                                                         NavPathStatus::Partial,
                                                         {11.55f, 3.0f},
                                                         ""},
                                         DestinationCase{"BeyondTheSearchBoxIsRefused",
                                                         {10.0f, 0.0f, 200.0f},
                                                         false,
                                                         NavPathStatus::Invalid,
                                                         {},
                                                         "refused destination (10, 0, 200)"},
                                         DestinationCase{"NaNIsRefused",
                                                         {kNaN, 0.0f, 1.0f},
                                                         false,
                                                         NavPathStatus::Invalid,
                                                         {},
                                                         "not a finite point"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Carving obstacles

enum class Reopen { CarveOff, ObjectInactive, ComponentDisabled };

// The parameter picks how the door is opened again: by clearing `carve`, by deactivating the
// object or by disabling the component. All three must give the floor back.
class NavObstacleDoor : public testing::TestWithParam<Reopen> {};

TEST_P(NavObstacleDoor, BlockedDoorSendsTheAgentThroughTheOtherAndReopening) {
  TwoRooms rooms;
  ASSERT_TRUE(rooms.bake().ok);
  NavObstacle& block = rooms.doorBlock();
  // The obstacle stands in the door from the start but cuts nothing yet, so the agent first plans
  // the straight way through the near door.
  block.carve = false;
  NavAgent& agent = rooms.agent(kStartA);
  ASSERT_TRUE(agent.setDestination(kGoalB));
  rooms.driver.frames(20);

  block.carve = true;  // shut while the agent walks toward the near door
  ASSERT_TRUE(rooms.settle()) << "carved within a few frames";
  EXPECT_TRUE(block.carving());
  float maxZ = 0.0f;
  ASSERT_TRUE(rooms.walk(agent, &maxZ));
  // The limit is 3.9, the lower edge of the far door; the near door ends at 2.1.
  EXPECT_GT(maxZ, kFarDoorZ - kDoorWidth / 2) << "replanned through the far door";
  EXPECT_LT(flatDistance(agent.transform().position(), kGoalB), 1e-3f);

  switch (GetParam()) {
    case Reopen::CarveOff:
      block.carve = false;
      break;
    case Reopen::ObjectInactive:
      block.object().setActive(false);
      break;
    case Reopen::ComponentDisabled:
      block.setEnabled(false);
      break;
  }
  ASSERT_TRUE(rooms.settle());
  EXPECT_FALSE(block.carving());
  ASSERT_TRUE(agent.setDestination(kStartA));
  // 8 m is only possible straight through the near door, as the way round by the far one is more
  // than 9 m. The mesh must therefore be whole again before the agent sets off.
  EXPECT_NEAR(agent.remainingDistance(), 8.0f, 0.05f);
  // The walk out left more than 3.9 in here, and walk() never lowers it.
  maxZ = 0.0f;
  ASSERT_TRUE(rooms.walk(agent, &maxZ));
  EXPECT_LT(maxZ, kNearDoorZ + kDoorWidth / 2) << "back through the near door";
}

INSTANTIATE_TEST_SUITE_P(Ways, NavObstacleDoor,
                         testing::Values(Reopen::CarveOff, Reopen::ObjectInactive,
                                         Reopen::ComponentDisabled),
                         [](const auto& info) {
                           switch (info.param) {
                             case Reopen::CarveOff:
                               return std::string("CarveOff");
                             case Reopen::ObjectInactive:
                               return std::string("ObjectInactive");
                             case Reopen::ComponentDisabled:
                               return std::string("ComponentDisabled");
                           }
                           // Reached only by a value outside the enumerators; it keeps the lambda
                           // from ending without a return. The cases return std::string too, since
                           // the deduced return type must be the same throughout.
                           return std::string();
                         });

struct ShapeCase {
  const char* name;
  std::string_view shape;
  // Turn about the vertical axis in degrees.
  float yaw;
  glm::vec3 carved;  // a floor point inside the grown shape
  glm::vec3 open;    // a floor point well outside it
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class NavObstacleShape : public testing::TestWithParam<ShapeCase> {};

// Each point is tested before and after carving, so a point that ends up off the mesh was removed
// by the hole and not by a wall.
TEST_P(NavObstacleShape, CarvesItsShapeTurnedByTheObjectsYaw) {
  const ShapeCase& c = GetParam();
  TwoRooms rooms;
  ASSERT_TRUE(rooms.bake().ok);
  SceneObject& o = rooms.driver.scene().create("Obstacle");
  o.transform().setPosition({3.0f, 1.0f, 3.0f});
  o.transform().setEulerAngles({0.0f, c.yaw, 0.0f});
  auto& obstacle = o.addComponent<NavObstacle>();
  obstacle.shape = c.shape;
  // Both size and radius are set so that one body serves the box and the cylinder. At yaw 45 the
  // box's far end lies 1.5 m out, near (4.06, 4.06), so (3.9, 3.9) is covered while (2.1, 3.9)
  // lies 1.27 m off to its side. The cylinder's carved point is 0.7 m from the centre, outside the
  // 0.5 m radius but inside it once grown by the agent's 0.35 m.
  obstacle.size = {0.2f, 2.0f, 3.0f};  // long along its local z
  obstacle.radius = 0.5f;
  ASSERT_TRUE(walkable(rooms.world, c.carved));
  ASSERT_TRUE(walkable(rooms.world, c.open));

  obstacle.carve = true;
  ASSERT_TRUE(rooms.settle());

  EXPECT_FALSE(walkable(rooms.world, c.carved));
  EXPECT_TRUE(walkable(rooms.world, c.open));
}

// Forward (+z) turned by a positive yaw points toward +x: the box's far end moves to +x.
INSTANTIATE_TEST_SUITE_P(
    Shapes, NavObstacleShape,
    testing::Values(
        ShapeCase{"BoxYawPlus45", NavObstacle::kBox, 45.0f, {3.9f, 0, 3.9f}, {2.1f, 0, 3.9f}},
        ShapeCase{"BoxYawMinus45", NavObstacle::kBox, -45.0f, {2.1f, 0, 3.9f}, {3.9f, 0, 3.9f}},
        ShapeCase{"Cylinder", NavObstacle::kCylinder, 0.0f, {3.7f, 0, 3.0f}, {3.0f, 0, 4.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavObstacleMotion, RecutsOnlyOnceMovedOrTurnedPastTheThreshold) {
  TwoRooms rooms;
  ASSERT_TRUE(rooms.bake().ok);
  SceneObject& o = rooms.driver.scene().create("Crate");
  o.transform().setPosition({3.0f, 0.5f, 3.0f});
  auto& obstacle = o.addComponent<NavObstacle>();
  obstacle.carve = true;
  ASSERT_TRUE(rooms.settle());
  // Applies a change, gives it five frames to reach the mesh and tells whether the mesh version
  // stayed the same. A fixed number of frames is used because some changes are meant to have no
  // effect that could be waited for.
  auto unchangedAfter = [&](auto change) {
    const std::uint64_t version = rooms.world.meshVersion();
    change();
    rooms.driver.frames(5);
    return rooms.world.meshVersion() == version;
  };

  EXPECT_TRUE(unchangedAfter([&] { o.transform().translate({0.05f, 0.0f, 0.0f}); }));
  EXPECT_TRUE(unchangedAfter([&] {
    o.transform().setEulerAngles({0.0f, 2.0f, 0.0f});
  })) << "2 degrees sweep its corners by 2.5 cm";
  // The small move before stays in the crate's position, so it now stands 0.25 m from where its
  // hole was cut.
  EXPECT_FALSE(unchangedAfter([&] { o.transform().translate({0.2f, 0.0f, 0.0f}); }));
  EXPECT_FALSE(unchangedAfter([&] { o.transform().setEulerAngles({0.0f, 30.0f, 0.0f}); }));
  EXPECT_FALSE(walkable(rooms.world, {3.25f, 0.0f, 3.0f})) << "the hole followed the crate";
}

TEST(NavBake, TilesBakedSideBySideJoinInTileOrderEveryTime) {
  // The two rooms span several tiles; baked on many cores, the layers come out byte for byte
  // the same, in the same order, bake after bake.
  TwoRooms rooms;
  // Gathers and bakes directly, without the world, so that the raw tile layers can be compared.
  const engine::NavGeometry geometry = engine::gatherNavGeometry(rooms.driver.scene());
  const engine::NavTiles first = engine::NavBaker(geometry, uncachedSettings()).bake();
  // Guards the test itself: with only a few tiles, a wrong joining order could go unnoticed.
  ASSERT_GT(first.tilesX * first.tilesZ, 4);
  for (int i = 0; i < 5; ++i) {
    const engine::NavTiles again = engine::NavBaker(geometry, uncachedSettings()).bake();
    EXPECT_EQ(again.layers, first.layers) << "bake " << i;
    EXPECT_EQ(again.maxLayersPerTile, first.maxLayersPerTile);
  }
}

// ---------------------------------------------------------------------------------------------
// Cache

TEST(NavCacheReuse, SecondLoadDoesNotBakeAndGivesTheSameMesh) {
  CacheFolder folder;
  NavSettings settings;
  settings.cacheFolder = folder.path();
  TwoRooms first(settings);
  // Kept as a copy, because the result is compared again after the second world has loaded.
  const engine::NavBakeResult baked = first.bake();
  ASSERT_TRUE(baked.ok) << baked.error;
  EXPECT_FALSE(baked.fromCache);
  EXPECT_EQ(first.world.bakeCount(), 1);
  EXPECT_TRUE(fs::exists(baked.cacheFile));
  EXPECT_EQ(baked.cacheFile.parent_path(), folder.path());

  // A second engine with the same scene and settings, so its inputs match the stored file, while
  // its own bake count starts from zero.
  TwoRooms second(settings);
  const engine::NavBakeResult loaded = second.bake();
  ASSERT_TRUE(loaded.ok) << loaded.error;
  EXPECT_TRUE(loaded.fromCache);
  EXPECT_EQ(second.world.bakeCount(), 0) << "no Recast bake on the second load";
  EXPECT_EQ(loaded.polygonCount, baked.polygonCount);
  // Exact equality of the lengths is meant: the loaded mesh must be the same one, not a similar
  // one.
  EXPECT_EQ(second.world.findPath(kStartA, kGoalB).length(),
            first.world.findPath(kStartA, kGoalB).length());
  NavAgent& agent = second.agent(kStartA);
  ASSERT_TRUE(agent.setDestination(kGoalB));
  ASSERT_TRUE(second.walk(agent));
}

enum class Change { WallMoved, AgentRadius };

class NavCacheChange : public testing::TestWithParam<Change> {};

// A change in either the geometry or the settings must lead to a new bake under a different file
// name, so the file of the first inputs is not overwritten.
TEST_P(NavCacheChange, ChangedInputsBakeAgain) {
  CacheFolder folder;
  NavSettings settings;
  settings.cacheFolder = folder.path();
  TwoRooms first(settings);
  ASSERT_TRUE(first.bake().ok);

  // Changes only the second world; the first was given its own copy of the settings.
  if (GetParam() == Change::AgentRadius) settings.agentRadius = 0.45f;
  TwoRooms second(settings);
  // The wall is moved between construction and bake, since the geometry is gathered when bake()
  // runs.
  if (GetParam() == Change::WallMoved) {
    second.driver.scene().find("MiddleWallCentre")->transform().translate({0.0f, 0.0f, 0.1f});
  }
  const engine::NavBakeResult result = second.bake();
  ASSERT_TRUE(result.ok);
  EXPECT_FALSE(result.fromCache);
  EXPECT_EQ(second.world.bakeCount(), 1);
  EXPECT_NE(result.cacheFile, first.world.lastBake().cacheFile);
}

INSTANTIATE_TEST_SUITE_P(Changes, NavCacheChange,
                         testing::Values(Change::WallMoved, Change::AgentRadius),
                         [](const auto& info) {
                           return std::string(info.param == Change::WallMoved ? "WallMoved"
                                                                              : "AgentRadius");
                         });

struct DamageCase {
  const char* name;
  // Edits the file's bytes in place. A plain function pointer is enough because the lambdas
  // capture nothing.
  void (*damage)(std::string& bytes);
  // A part of the log line that tells this damage from the others.
  const char* reason;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class NavCacheDamage : public testing::TestWithParam<DamageCase> {};

// Three worlds share one folder: the first writes the file, the second finds it damaged, says why
// and bakes again, and the third must be able to load what the second wrote.
TEST_P(NavCacheDamage, DamagedFileIsRebakedAndReplaced) {
  const DamageCase& c = GetParam();
  LogCapture log;
  CacheFolder folder;
  NavSettings settings;
  settings.cacheFolder = folder.path();
  TwoRooms first(settings);
  const fs::path file = first.bake().cacheFile;
  std::string bytes;
  {
    // Binary mode keeps line ending translation from altering the bytes, and the block closes the
    // reader before the same file is opened for writing.
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  c.damage(bytes);
  // The temporary stream is flushed and closed at the end of this statement, so the second world
  // reads the finished damage.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

  TwoRooms second(settings);
  const engine::NavBakeResult result = second.bake();
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_FALSE(result.fromCache);
  EXPECT_EQ(second.world.bakeCount(), 1);
  EXPECT_EQ(
      log.count({"cache file", file.filename().string(), "unusable", c.reason, "baking again"}), 1)
      << (log.lines().empty() ? std::string("no log line") : log.lines().front());
  NavAgent& agent = second.agent(kStartA);
  ASSERT_TRUE(agent.setDestination(kGoalB));
  ASSERT_TRUE(second.walk(agent));

  TwoRooms third(settings);
  EXPECT_TRUE(third.bake().fromCache) << "the rebake replaced the damaged file";
}

// The offsets follow the file layout: byte 0 lies in the magic, byte 17 in the key and the middle
// byte in the payload. Half the file is still longer than the header, which sets "truncated" apart
// from the empty case. If the header layout changes, these offsets must be checked again.
INSTANTIATE_TEST_SUITE_P(
    Damages, NavCacheDamage,
    testing::Values(
        DamageCase{"Truncated", [](std::string& b) { b.resize(b.size() / 2); }, "truncated"},
        DamageCase{"Empty", [](std::string& b) { b.clear(); }, "shorter than its header"},
        DamageCase{"WrongMagic", [](std::string& b) { b[0] = 'X'; }, "wrong magic"},
        DamageCase{"FlippedPayloadByte", [](std::string& b) { b[b.size() / 2] ^= 0x10; },
                   "checksum"},
        DamageCase{"FlippedKeyByte", [](std::string& b) { b[17] ^= 0x01; }, "other inputs"},
        DamageCase{"BytesAppended", [](std::string& b) { b += "tail"; }, "length"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavCacheDecode, NoTruncationOrFlippedByteIsTrusted) {
  CacheFolder folder;
  NavSettings settings;
  settings.cacheFolder = folder.path();
  TwoRooms rooms(settings);
  const fs::path file = rooms.bake().cacheFile;
  // Computed from the same scene and settings as the bake, so the key matches the file and a
  // refusal below comes from the damage alone.
  const std::uint64_t key =
      engine::NavCache::keyOf(engine::gatherNavGeometry(rooms.driver.scene()), settings);
  std::string good;
  {
    std::ifstream in(file, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Without this check the loops below would also pass if decode() refused everything.
  ASSERT_TRUE(engine::NavCache::decode(good, key).tiles.has_value());

  // The step grows with the size: 0 to 8 one by one, then 10, 12, 14, 16, 19 and so on. That is
  // dense over the first bytes and still quick on a large file. The full length is never tried, as
  // it would decode.
  for (std::size_t size = 0; size < good.size(); size += 1 + size / 8) {
    const auto loaded = engine::NavCache::decode(std::string_view(good).substr(0, size), key);
    ASSERT_FALSE(loaded.tiles.has_value()) << "truncated to " << size;
    ASSERT_FALSE(loaded.problem.empty());
  }
  // Visits each of the first 17 bytes and then takes wider steps: 16, 18, 20.
  for (std::size_t at = 0; at < good.size(); at += 1 + at / 16) {
    // A fresh copy each time, so exactly one byte differs from the good file; flipping a bit with
    // XOR changes the byte whatever its value.
    std::string bad = good;
    bad[at] ^= 0x40;
    ASSERT_FALSE(engine::NavCache::decode(bad, key).tiles.has_value())
        << "byte " << at << " flipped";
  }
}

}  // namespace

/*
 * Tests the state that drawing depends on, without drawing anything: materials, visibility,
 * cameras, fog and particles. The first tests build objects in code and step a frame driver, so
 * time-based results come from game time and can be worked out by hand. The last two load scenes
 * from JSON through a fixture that adds the render types and a texture folder, and check both the
 * values that arrive and the errors for bad ones. Materials are shared until written, and cameras
 * are listed by the render world while they are enabled and active.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/SceneFileFixture.h"
#include "tests/support/GlmExpect.h"

using engine::Camera;
using engine::Material;
using engine::ParticleEmitter;
using engine::Renderer;
using engine::SceneObject;
using scene_fixture::joined;
using testing_support::FrameDriver;
using testing_support::near;

TEST(RenderMaterial, SharedUntilOneRendererWritesItsOwnCopy) {
  FrameDriver driver;
  engine::Texture wood("wood");
  // Pointing to a const Material keeps renderers from writing through the shared pointer; a change
  // has to go through material(), which makes a copy first.
  auto doorMaterial = std::make_shared<const Material>(Material{{0.5f, 0.4f, 0.3f, 1.0f}, "lit", &wood, {0, 0}});
  Renderer& door1 = driver.scene().create("door1").addComponent<Renderer>();
  Renderer& door2 = driver.scene().create("door2").addComponent<Renderer>();
  door1.sharedMaterial = door2.sharedMaterial = doorMaterial;
  // Compares addresses, not values: two equal copies would fail here.
  EXPECT_EQ(&door1.drawnMaterial(), &door2.drawnMaterial()) << "one material drawn by both";

  // The first call makes this renderer's own copy. The reference stays good over later calls, but
  // only until another shared material is set.
  Material& own = door1.material();
  own.color = {0.226f, 0.0f, 0.0f, 1.0f};
  own.textureOffset = {0.25f, 0.0f};
  EXPECT_TRUE(door1.hasOwnMaterial());
  EXPECT_EQ(&door1.material(), &own) << "the copy is made once";
  EXPECT_EQ(door1.drawnMaterial().color, glm::vec4(0.226f, 0, 0, 1));
  EXPECT_EQ(door1.drawnMaterial().mainTexture, &wood) << "the copy keeps the texture";
  EXPECT_EQ(door2.drawnMaterial().color, glm::vec4(0.5f, 0.4f, 0.3f, 1.0f)) << "the other door is unchanged";
  EXPECT_EQ(doorMaterial->color, glm::vec4(0.5f, 0.4f, 0.3f, 1.0f)) << "and so is the shared material";
  EXPECT_FALSE(door2.hasOwnMaterial());

  // Replacing the shared material drops the old copy; the next write copies the new one.
  auto glass = std::make_shared<const Material>(Material{{1, 1, 1, 0.2f}, "transparent", nullptr, {0, 0}});
  // Setting the field is enough to retire the copy; no other call is needed before drawnMaterial()
  // shows the new material.
  door1.sharedMaterial = glass;
  EXPECT_FALSE(door1.hasOwnMaterial());
  EXPECT_EQ(&door1.drawnMaterial(), glass.get());
  // This call to material() makes the new copy, so it has to come before the check that the drawn
  // material is no longer the shared one.
  EXPECT_EQ(door1.material().shader, "transparent");
  EXPECT_NE(&door1.drawnMaterial(), glass.get());

  Renderer& plain1 = driver.scene().create("plain1").addComponent<Renderer>();
  Renderer& plain2 = driver.scene().create("plain2").addComponent<Renderer>();
  EXPECT_EQ(&plain1.drawnMaterial(), &plain2.drawnMaterial()) << "fresh renderers share the default";
  // Writing through a renderer that has only the default gives it a copy as well; otherwise this
  // would change every renderer without a material.
  plain1.material().color.w = 0.5f;
  EXPECT_FLOAT_EQ(Renderer::defaultMaterial()->color.w, 1.0f) << "the default is never written";
  EXPECT_FLOAT_EQ(plain2.drawnMaterial().color.w, 1.0f);
}

TEST(RenderMaterial, RendererSwitchAndObjectActivityDecideVisibility) {
  FrameDriver driver;
  SceneObject& lamp = driver.scene().create("lamp");
  Renderer& renderer = lamp.addComponent<Renderer>();
  EXPECT_TRUE(renderer.visible());
  renderer.setEnabled(false);
  EXPECT_FALSE(renderer.visible());
  renderer.setEnabled(true);
  // The renderer's own switch is back on here, so only the inactive object can hide it.
  lamp.setActive(false);
  EXPECT_FALSE(renderer.visible());
}

TEST(RenderCamera, ViewportOfAPointFollowsTheCamerasWorldPose) {
  FrameDriver driver;
  SceneObject& rig = driver.scene().create("rig");
  // The camera's object keeps its own pose at rest and gets its place from the parent, so the
  // checks below fail if only the local pose is used.
  rig.transform().setPosition({0, 1, -10});
  SceneObject& eye = driver.scene().create("eye", &rig.transform());
  Camera& camera = eye.addComponent<Camera>();
  camera.fieldOfView = 60.0f;
  camera.aspect = 2.0f;

  // Half the height seen at 10 m with a 60 degree view: 10 * tan(30°), about 5.77. With aspect 2
  // half the width is twice that, about 11.55, which gives the corner point below.
  const float halfHeight = 10.0f * std::tan(glm::radians(30.0f));
  EXPECT_TRUE(near(camera.worldToViewport({0, 1, 0}), {0.5f, 0.5f, 10})) << "straight ahead, 10 m away";
  EXPECT_TRUE(near(camera.worldToViewport({0, 1 + halfHeight, 0}), {0.5f, 1.0f, 10})) << "top edge";
  EXPECT_TRUE(near(camera.worldToViewport({-2 * halfHeight, 1 - halfHeight, 0}), {0.0f, 0.0f, 10}))
      << "bottom left corner";
  // Only the sign of the depth is checked for a point behind the camera; its x and y are left
  // open.
  EXPECT_LT(camera.worldToViewport({0, 1, -20}).z, 0.0f) << "behind";

  camera.fieldOfView = 90.0f;
  // Half of 90 degrees has a tangent of 1, so at 10 m the top edge lies 10 above the centre.
  EXPECT_TRUE(near(camera.worldToViewport({0, 1 + 10, 0}), {0.5f, 1.0f, 10})) << "a wider view";

  // A quarter turn about y swings the view from +z to +x. The rig stays at (0, 1, -10), so the
  // point 5 further along x is straight ahead at depth 5.
  rig.transform().setEulerAngles({0, 90, 0});
  EXPECT_TRUE(near(camera.worldToViewport({5, 1, -10}), {0.5f, 0.5f, 5})) << "turned toward +x with its parent";
}

TEST(RenderCamera, ListedWhileEnabledOnActiveObjectsInCreationOrder) {
  FrameDriver driver;
  auto& world = driver.engine().addSystem<engine::RenderWorld>();
  SceneObject& first = driver.scene().create("Cam A");
  Camera& a = first.addComponent<Camera>();
  a.setEnabled(false);
  SceneObject& second = driver.scene().create("Cam B");
  second.setTag("MainCamera");
  Camera& b = second.addComponent<Camera>();
  SceneObject& third = driver.scene().create("Cam C");
  third.setTag("MainCamera");
  Camera& c = third.addComponent<Camera>();
  // The first camera was switched off before the second was made, so it is missing although its
  // object is active.
  EXPECT_EQ(world.cameras(), (std::vector<Camera*>{&b, &c}));

  a.setEnabled(true);
  EXPECT_EQ(world.cameras(), (std::vector<Camera*>{&a, &b, &c})) << "creation order, not enable order";
  second.setActive(false);
  EXPECT_EQ(world.cameras(), (std::vector<Camera*>{&a, &c}));

  // The game picks its main camera by its own tag.
  auto main = std::find_if(world.cameras().begin(), world.cameras().end(),
                           [](Camera* cam) { return cam->object().compareTag("MainCamera"); });
  // Guards the dereference below. The search takes begin and end from separate calls, so cameras()
  // has to hand out the same list each time, not a copy. The first tagged camera is inactive and
  // unlisted, so the search finds the third.
  ASSERT_NE(main, world.cameras().end());
  EXPECT_EQ(*main, &c);

  driver.scene().destroy(third);
  EXPECT_EQ(world.cameras(), (std::vector<Camera*>{&a}));
  driver.step();
  EXPECT_EQ(world.cameras(), (std::vector<Camera*>{&a}));
}

TEST(RenderFog, SceneWideSettingsLiveOnTheRenderWorld) {
  FrameDriver driver;
  driver.engine().addSystem<engine::RenderWorld>();
  // Holds a reference into the render world, so later checks through it see what the component
  // changes.
  engine::FogSettings& fog = driver.engine().system<engine::RenderWorld>()->fog;
  EXPECT_FALSE(fog.enabled) << "no fog until a scene asks for it";
  EXPECT_GT(fog.endDistance, fog.startDistance);

  // A closing-in fog, as an ending does: 9 units per second of game time, never below 0.
  struct Closer : engine::Component {
    std::string_view typeName() const override { return "Closer"; }
    // Each update takes off 9 times the frame's length, so the total depends on elapsed time and
    // not on the frame rate. The max keeps a last step from passing below 0.
    void update() override {
      auto& f = engine().system<engine::RenderWorld>()->fog;
      f.endDistance = std::max(0.0f, f.endDistance - 9.0f * time().deltaTime());
    }
  };
  fog.enabled = true;
  fog.endDistance = 18.0f;
  fog.color = {0.1f, 0.1f, 0.12f, 1.0f};
  driver.scene().create("ending").addComponent<Closer>();
  driver.seconds(1.0);
  // 18 - 9 * 1 s = 9. The many small float steps add rounding, hence the tolerance.
  EXPECT_NEAR(driver.engine().system<engine::RenderWorld>()->fog.endDistance, 9.0f, 1e-3f);
  driver.seconds(2.0);
  // Two more seconds would take off 18 from about 9; the clamp leaves exactly 0.
  EXPECT_FLOAT_EQ(fog.endDistance, 0.0f);
  EXPECT_TRUE(fog.enabled);
  EXPECT_EQ(fog.color, glm::vec4(0.1f, 0.1f, 0.12f, 1.0f));
}

TEST(RenderParticles, CountGrowsWhileEmittingAndDrainsAfterStop) {
  FrameDriver driver(64.0);
  ParticleEmitter& steam = driver.scene().create("steam").addComponent<ParticleEmitter>();
  steam.rate = 10.0f;
  steam.lifetime = 1.0f;
  EXPECT_EQ(steam.particleCount(), 0);
  driver.seconds(0.5);
  EXPECT_TRUE(steam.isEmitting()) << "plays on start";
  // 10 a second for 0.5 s makes 5, and with a lifetime of 1 s none has died yet.
  EXPECT_EQ(steam.particleCount(), 5);
  driver.seconds(1.5);
  EXPECT_EQ(steam.particleCount(), 10) << "rate times lifetime once the first ones die";

  // Switching emission off ends new particles but leaves the emitter playing, so switching it on
  // again resumes without play(). stop() below ends both.
  steam.emission = false;
  EXPECT_FALSE(steam.isEmitting());
  EXPECT_TRUE(steam.isPlaying());
  driver.seconds(1.0);
  EXPECT_EQ(steam.particleCount(), 0) << "with emission off the particles run out";
  steam.emission = true;
  driver.seconds(1.0);
  EXPECT_EQ(steam.particleCount(), 10);

  steam.stop();
  EXPECT_FALSE(steam.isEmitting());
  EXPECT_FALSE(steam.isPlaying());
  // The 10 particles have ages spread evenly over their 1 s lifetime, so the older half is gone
  // after 0.5 s.
  driver.seconds(0.5);
  EXPECT_EQ(steam.particleCount(), 5) << "half have run out their lifetime";
  driver.seconds(0.5);
  EXPECT_EQ(steam.particleCount(), 0);
  driver.seconds(1.0);
  EXPECT_EQ(steam.particleCount(), 0) << "stopped, it makes no more";

  // Half a second at this rate would make 500 particles, far more than the cap allows.
  steam.rate = 1000.0f;
  steam.maxParticles = 30;
  steam.play();
  driver.seconds(0.5);
  EXPECT_EQ(steam.particleCount(), 30) << "never above the cap";
  driver.engine().setTimeScale(0.0f);
  steam.stop();
  // Longer than the 1 s lifetime: the particles would all be gone if they aged by real time and
  // not by scaled game time.
  driver.seconds(2.0);
  EXPECT_EQ(steam.particleCount(), 30) << "paused game time keeps them";
}

namespace {

/// The scene-file engine with the render types, and pictures for textures.
struct RenderScene : scene_fixture::Loaded {
  // The types, the render world and the texture loader all have to be in place before a load,
  // because scene blocks refer to them. The picture holds plain text: the tests look only at the
  // texture's name and file, not its pixels.
  RenderScene() {
    engine::registerRenderTypes(registry);
    driver.engine().addSystem<engine::RenderWorld>();
    driver.engine().assets().setLoader("texture", engine::Texture::fileLoader(content.root() / "pictures"));
    content.write("pictures/wood.png", "not decoded headless");
  }
  // Puts the given objects, written as JSON separated by commas, into a single scene and returns
  // the errors of loading it.
  std::vector<engine::SceneError> load(const std::string& objects) {
    scenes({{"House", R"({"objects": [)" + objects + "]}"}});
    return loadNow("House");
  }
};

}  // namespace

TEST(RenderTypes, SceneBlocksSetRenderersCamerasAndParticles) {
  RenderScene game;
  ASSERT_EQ(joined(game.load(R"(
    {"name": "Door", "renderer": {"mesh": "cylinder", "material": {
        "color": [0.5, 0.25, 1, 0.75], "shader": "transparent", "texture": "wood", "textureOffset": [0.5, 0]}}},
    {"name": "Main Camera", "camera": {"fieldOfView": 70, "nearClip": 0.1, "farClip": 35}},
    {"name": "Steam", "particles": {"emission": false, "rate": 4, "lifetime": 2, "maxParticles": 8}},
    {"name": "Off", "renderer": {"enabled": false}})")),
            "");
  // The scene owns the components; the null checks stop the test before a missing one is read.
  const Renderer* door = game.find("Door")->getComponent<Renderer>();
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->mesh, "cylinder");
  // Read through drawnMaterial(), so this checks what the renderer would use and not just what the
  // file parsed to.
  const Material& m = door->drawnMaterial();
  EXPECT_EQ(m.color, glm::vec4(0.5f, 0.25f, 1, 0.75f));
  EXPECT_EQ(m.shader, "transparent");
  ASSERT_NE(m.mainTexture, nullptr);
  EXPECT_EQ(m.mainTexture->name(), "wood");
  EXPECT_EQ(m.mainTexture->file(), game.content.root() / "pictures" / "wood.png");
  EXPECT_EQ(m.textureOffset, glm::vec2(0.5f, 0));

  const Camera* camera = game.find("Main Camera")->getComponent<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 70.0f);
  EXPECT_FLOAT_EQ(camera->farClip, 35.0f);
  EXPECT_EQ(game.driver.engine().system<engine::RenderWorld>()->cameras().size(), 1u);

  const ParticleEmitter* steam = game.find("Steam")->getComponent<ParticleEmitter>();
  ASSERT_NE(steam, nullptr);
  EXPECT_FALSE(steam->emission);
  EXPECT_FLOAT_EQ(steam->lifetime, 2.0f);
  EXPECT_EQ(steam->maxParticles, 8);
  // The "enabled" key in the block has the same effect as setEnabled(false) in code.
  EXPECT_FALSE(game.find("Off")->getComponent<Renderer>()->visible());
}

TEST(RenderTypes, ChecksRefuseValuesOutOfRange) {
  // Holds the JSON of one object, the exact path of the field at fault and a fragment of the
  // message. Limits are tried at the edge where they matter: a field of view of 0 or 180 and a far
  // clip equal to the near clip are all refused.
  struct Case {
    std::string object;
    std::string path;
    std::string message;
  } cases[] = {
      {R"({"name": "C", "camera": {"fieldOfView": 0}})", "objects[0].camera.fieldOfView", "above 0 and below 180"},
      {R"({"name": "C", "camera": {"fieldOfView": 180}})", "objects[0].camera.fieldOfView", "above 0 and below 180"},
      {R"({"name": "C", "camera": {"nearClip": 2, "farClip": 2}})", "objects[0].camera.farClip", "beyond the near clip"},
      {R"({"name": "C", "camera": {"nearClip": 0}})", "objects[0].camera.nearClip", "above 0"},
      {R"({"name": "P", "particles": {"rate": -1}})", "objects[0].particles.rate", "0 or more"},
      {R"({"name": "P", "particles": {"lifetime": 0}})", "objects[0].particles.lifetime", "above 0"},
      {R"({"name": "P", "particles": {"maxParticles": -5}})", "objects[0].particles.maxParticles", "0 or more"},
      {R"({"name": "R", "renderer": {"material": {"color": [1.2, 0, 0, 1]}}})", "objects[0].renderer.material.color",
       "from 0 to 1"},
      {R"({"name": "R", "renderer": {"material": {"color": [1, 0, 0]}}})", "objects[0].renderer.material.color",
       "from 0 to 1"},
      {R"({"name": "R", "renderer": {"material": {"shader": ""}}})", "objects[0].renderer.material.shader",
       "name of a shader"},
      {R"({"name": "R", "renderer": {"material": {"texture": "stone"}}})", "objects[0].renderer.material.texture",
       "no picture file for the texture \"stone\""},
      {R"({"name": "R", "renderer": {"material": {"colour": [1, 1, 1, 1]}}})", "objects[0].renderer.material.colour",
       "unknown key"},
      {R"({"name": "R", "renderer": {"material": "wood"}})", "objects[0].renderer.material", "expected a material"},
      {R"({"name": "R", "renderer": {"mesh": "teapot"}})", "objects[0].renderer.mesh", "\"box\", \"cylinder\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // Each case loads into a new engine, so no texture or object of an earlier case can change the
    // result.
    RenderScene game;
    std::vector<engine::SceneError> errors = game.load(c.object);
    // One bad value must give one error, with no follow-on errors; more or fewer stop the test
    // before errors[0] is read.
    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    EXPECT_EQ(errors[0].path, c.path);
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  }
}

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "app/FrameCapture.h"
#include "app/FrameRenderer.h"
#include "app/GameSession.h"
#include "app/GlContext.h"
#include "app/MainCamera.h"
#include "day_cycle/startNewDay.h"
#include "engine/assets/Picture.h"
#include "engine/render/Camera.h"
#include "engine/render/PointLight.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "tests/app/XvfbDisplay.h"

namespace {

// SDL unloads D-Bus, and Mesa its GLX and driver modules, when they shut down, while memory they
// keep for the process still hangs off their globals; the leak checker would count it as lost.
// Kept loaded, those globals stay roots and only a real leak fails the sanitizer run.
[[maybe_unused]] const bool kLibrariesStayLoaded = [] {
  for (const char* module : {"libdbus-1.so.3", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
    dlopen(module, RTLD_LAZY | RTLD_NODELETE);
  }
  return true;
}();

}  // namespace

// D-Bus itself loses a buffer when SDL finds no session bus to talk to; not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

// The renderer's test room (tests/app/content), drawn in a real window under Xvfb when there is
// no display, read back and saved beside the test program.
class Screenshot : public testing::Test {
 protected:
  static constexpr glm::ivec2 kSize{480, 320};

  void SetUp() override {
    if (!display_.ready()) GTEST_SKIP() << "no X display: " << display_.problem();
    std::string error;
    gl_ = app::GlContext::open({"Brekka screenshot", kSize.x, kSize.y, false, false}, error);
    if (!gl_) GTEST_SKIP() << "no OpenGL 3.3 core context, even under Xvfb: " << error;
    renderer_ = app::FrameRenderer::create(error);
    ASSERT_TRUE(renderer_) << error;
    app::Options options;
    options.content = std::filesystem::path(__FILE__).parent_path() / "content";
    std::ostringstream err;
    game_ = app::GameSession::start(options, app::Backends::Headless, err);
    ASSERT_TRUE(game_) << err.str();
  }

  app::FrameImage frame(int frames) {
    for (int i = 0; i < frames; ++i) game_->engine.frame(1.0f / 60.0f);
    glm::ivec2 size = gl_->drawableSize();
    stats_ = renderer_->draw(game_->engine, size);
    app::FrameImage image = app::captureFrame(size);
    gl_->swap();
    return image;
  }

  engine::UiRect rectOf(std::string_view name) {
    engine::SceneObject* object = game_->engine.scene().find(name);
    if (auto* image = object->getComponent<engine::UiImage>()) return image->screenRect();
    return object->getComponent<engine::UiText>()->screenRect();
  }

  // Where an object's origin shows on the frame, pixels from the bottom-left.
  glm::ivec2 onScreen(std::string_view name, glm::ivec2 size) {
    auto* camera = app::mainCamera(*game_->engine.system<engine::RenderWorld>());
    glm::vec3 p = camera->worldToViewport(game_->engine.scene().find(name)->transform().position());
    return {static_cast<int>(p.x * size.x), static_cast<int>(p.y * size.y)};
  }

  // Where a world point shows on the frame, pixels from the bottom-left.
  glm::ivec2 onScreen(glm::vec3 world, glm::ivec2 size) {
    auto* camera = app::mainCamera(*game_->engine.system<engine::RenderWorld>());
    glm::vec3 p = camera->worldToViewport(world);
    return {static_cast<int>(p.x * size.x), static_cast<int>(p.y * size.y)};
  }

  static std::filesystem::path besideTheTest(const std::string& file) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / file;
  }

  testing_support::XvfbDisplay display_;
  std::unique_ptr<app::GlContext> gl_;
  std::unique_ptr<app::FrameRenderer> renderer_;
  std::unique_ptr<app::GameSession> game_;
  app::FrameRenderer::Stats stats_;
};

bool near(glm::u8vec4 pixel, glm::ivec3 colour, int tolerance = 2) {
  return std::abs(pixel.x - colour.x) <= tolerance && std::abs(pixel.y - colour.y) <= tolerance &&
         std::abs(pixel.z - colour.z) <= tolerance;
}

// How many pixels of a rectangle satisfy `test`.
template <typename Test>
int countIn(const app::FrameImage& image, const engine::UiRect& r, Test test) {
  int n = 0;
  for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.height) - 1; ++y) {
    for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.width) - 1; ++x) n += test(image.at(x, y));
  }
  return n;
}

}  // namespace

TEST_F(Screenshot, ShowsTheRoomWithItsShapesAndUi) {
  app::FrameImage image = frame(5);
  std::string error;
  std::filesystem::path png = besideTheTest("screenshot-room.png");
  ASSERT_TRUE(app::savePng(image, png, error)) << error;
  ASSERT_EQ(glm::ivec2(image.width, image.height), kSize);
  EXPECT_EQ(stats_.renderers, 4);
  EXPECT_EQ(stats_.uiElements, 2);

  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    colours.insert(image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16);
  }
  EXPECT_GE(colours.size(), 50u) << "a lit room has many shades; see " << png;

  engine::UiRect panel = rectOf("Panel");
  const int panelPixels = static_cast<int>((panel.width - 2) * (panel.height - 2));
  EXPECT_EQ(countIn(image, panel, [](glm::u8vec4 p) { return near(p, {255, 0, 255}); }), panelPixels)
      << "the magenta panel fills its rectangle";
  EXPECT_GT(countIn(image, rectOf("Title"), [](glm::u8vec4 p) { return p.x > 200 && p.y > 200 && p.z > 200; }), 30)
      << "the white title is written";

  auto green = [](glm::u8vec4 p) { return p.y > p.x + 20 && p.y > p.z + 20; };
  EXPECT_GT(countIn(image, {0, 0, static_cast<float>(kSize.x), 12}, green), kSize.x * 8) << "the floor at the bottom";
  glm::ivec2 red = onScreen("RedBox", kSize), blue = onScreen("BlueBox", kSize), pillar = onScreen("Pillar", kSize);
  glm::u8vec4 r = image.at(red.x, red.y), b = image.at(blue.x, blue.y), y = image.at(pillar.x, pillar.y);
  EXPECT_TRUE(r.x > r.y + 60 && r.x > r.z + 60) << "red box " << int(r.x) << "," << int(r.y) << "," << int(r.z);
  EXPECT_TRUE(b.z > b.x + 60 && b.z > b.y + 30) << "blue box " << int(b.x) << "," << int(b.y) << "," << int(b.z);
  EXPECT_TRUE(y.x > y.z + 60 && y.y > y.z + 60) << "yellow pillar " << int(y.x) << "," << int(y.y) << "," << int(y.z);
}

TEST_F(Screenshot, FogHidesWhatLiesBeyondItsEndDistance) {
  auto& fog = game_->engine.system<engine::RenderWorld>()->fog;
  fog.enabled = true;
  fog.startDistance = 0.5f;
  fog.endDistance = 3.0f;
  fog.color = {0.4f, 0.4f, 0.5f, 1.0f};
  app::FrameImage image = frame(2);
  std::string error;
  ASSERT_TRUE(app::savePng(image, besideTheTest("screenshot-fog.png"), error)) << error;
  const glm::ivec3 grey{102, 102, 128};
  glm::ivec2 red = onScreen("RedBox", kSize), sky{kSize.x / 2, kSize.y - 90};
  EXPECT_TRUE(near(image.at(red.x, red.y), grey)) << "the box 5 m away is lost in the fog";
  EXPECT_TRUE(near(image.at(sky.x, sky.y), grey)) << "the empty sky is the fog's colour";
  EXPECT_FALSE(near(image.at(kSize.x / 2, 2), grey, 6)) << "the floor at the camera's feet is clear";
  engine::UiRect panel = rectOf("Panel");
  EXPECT_TRUE(near(image.at(static_cast<int>(panel.center().x), static_cast<int>(panel.center().y)), {255, 0, 255}))
      << "UI draws over the fog";
}

// The lantern off and the ambient almost black: the floor shows only where a point light reaches.
TEST_F(Screenshot, APointLightBrightensTheFloorAroundIt) {
  auto* world = game_->engine.system<engine::RenderWorld>();
  world->ambient = {0.02f, 0.02f, 0.02f};
  renderer_->scene().lighting.lanternColor = {0, 0, 0};
  engine::SceneObject& lamp = game_->engine.scene().create("Lamp");
  lamp.transform().setPosition({-2.5f, 0.6f, 3.5f});
  auto& light = lamp.addComponent<engine::PointLight>();
  light.color = {1.0f, 0.8f, 0.6f};
  light.intensity = 1.5f;
  light.range = 3.0f;
  const glm::ivec2 below = onScreen(glm::vec3{-2.5f, 0.0f, 3.5f}, kSize), across = onScreen(glm::vec3{2.5f, 0.0f, 3.5f}, kSize);

  app::FrameImage lit = frame(1);
  std::string error;
  ASSERT_TRUE(app::savePng(lit, besideTheTest("screenshot-light.png"), error)) << error;
  const int near = lit.at(below.x, below.y).y, far = lit.at(across.x, across.y).y;
  EXPECT_GT(near, far + 60) << "the green floor under the light is bright, across the room it is dark";
  EXPECT_LT(far, 12);

  light.setEnabled(false);
  app::FrameImage dark = frame(1);
  EXPECT_LE(std::abs(dark.at(below.x, below.y).y - far), 3) << "with the light switched off the floor is dark there too";
}

// A UI image's sprite is drawn from its picture file: a solid orange picture under a white tint.
TEST_F(Screenshot, AUiPictureShowsItsPixels) {
  const std::filesystem::path file = besideTheTest("screenshot-badge-picture.png");
  app::FrameImage orange{8, 8, {}};
  for (int i = 0; i < 64; ++i) orange.rgba.insert(orange.rgba.end(), {255, 128, 0, 255});
  std::string error;
  ASSERT_TRUE(app::savePng(orange, file, error)) << error;
  engine::Picture picture("badge", file);
  auto& badge = game_->engine.scene().create("Badge").addComponent<engine::UiImage>();
  badge.rect = {{0.5f, 0.5f}, {0.5f, 0.5f}, {-40, -40}, {40, 40}};
  badge.sprite = &picture;

  app::FrameImage image = frame(1);
  engine::UiRect r = badge.screenRect();
  EXPECT_TRUE(near(image.at(static_cast<int>(r.center().x), static_cast<int>(r.center().y)), {255, 128, 0}))
      << "the picture's orange, not the image's white";
}

// The shipped game past day one's wake-up: the player stands in the bedroom and the frame shows
// the house, not a blank or one-colour picture.
TEST_F(Screenshot, TheGameAfterTheWakeUpShowsTheHouse) {
  app::Options options;
  options.content = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
  std::ostringstream err;
  game_ = app::GameSession::start(options, app::Backends::Headless, err);
  ASSERT_TRUE(game_) << err.str();
  // Lookups by name see active objects only, and the player lies in bed: ask the day cycle.
  engine::SceneObject* controller = game_->engine.scene().find("GameController");
  ASSERT_NE(controller, nullptr);
  engine::SceneObject* player = controller->getComponent<brekka::startNewDay>()->Player;
  ASSERT_NE(player, nullptr);
  int frames = 0;
  for (; frames < 60 * 40 && !player->activeSelf(); ++frames) game_->engine.frame(1.0f / 60.0f);
  ASSERT_TRUE(player->activeSelf()) << "the player never got up";
  app::FrameImage image = frame(60);
  std::string error;
  std::filesystem::path png = besideTheTest("screenshot-game.png");
  ASSERT_TRUE(app::savePng(image, png, error)) << error;

  std::set<std::uint32_t> colours;
  int unlike = 0;
  const glm::u8vec4 corner = image.at(0, 0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      glm::u8vec4 p = image.at(x, y);
      colours.insert(p.x | p.y << 8 | p.z << 16);
      unlike += std::abs(p.x - corner.x) + std::abs(p.y - corner.y) + std::abs(p.z - corner.z) > 24;
    }
  }
  EXPECT_GE(colours.size(), 200u) << "walls, floor, furniture and lamps in many shades; see " << png;
  EXPECT_GT(unlike, image.width * image.height / 10) << "most of the frame is more than one colour; see " << png;
  EXPECT_GT(stats_.renderers, 100) << "the house's pieces are drawn";
}

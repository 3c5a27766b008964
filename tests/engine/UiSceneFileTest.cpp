/*
 * These tests check how UI components are described to the component registry and filled in from
 * scene files. The first group calls the registered checks directly on bare components, and the
 * second loads JSON scenes and reads the resulting components or error messages. UiLoaded prepares
 * a game with the UI and input types, their systems, and loaders for both kinds of image asset. A
 * loaded scene gives an empty error string, and a refused one names the exact place in the file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputTypes.h"
#include "engine/input/TouchStick.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/SceneFileFixture.h"

using engine::ComponentRegistry;
using engine::FieldChecks;
using engine::UiDropdown;
using engine::UiImage;
using engine::UiText;
using scene_fixture::joined;
using scene_fixture::Loaded;

namespace {

// A minimal asset of the kind "picture", the key under which UiLoaded sets a loader. It lets
// sprites be assigned and loaded without any image data.
struct TestPicture : engine::Asset {
  static constexpr std::string_view kKind = "picture";
  using Asset::Asset;
  std::string_view kind() const override { return kKind; }
};

// The failed field names of a registered type's check on a component set up by `edit`.
template <typename T>
std::string failedFields(const ComponentRegistry& registry, std::function<void(T&)> edit) {
  // The component is built on its own, without an object or a scene, so a check may look only at
  // its fields. T must already be registered, because the result of find is used directly.
  T component;
  edit(component);
  FieldChecks checks;
  registry.find(T::kTypeName)->check(component, checks);
  std::string fields;
  // Joining the names puts both which fields failed and how many into one string, and an empty
  // string means that the check passed.
  for (const auto& f : checks.failures) fields += (fields.empty() ? "" : ",") + f.field;
  return fields;
}

// Each test gets its own registry with just the UI types, so nothing registered elsewhere can
// affect it.
struct UiRegistryTest : ::testing::Test {
  UiRegistryTest() { engine::registerUiTypes(registry); }
  ComponentRegistry registry;
};

}  // namespace

TEST_F(UiRegistryTest, TheTypesAndTheirBlocksAreRegistered) {
  struct Block {
    const char* key;
    std::string_view type;
  };
  for (const Block& b : {Block{"image", UiImage::kTypeName}, Block{"text", UiText::kTypeName},
                         Block{"dropdown", UiDropdown::kTypeName}}) {
    const engine::BlockType* block = registry.findBlock(b.key);
    ASSERT_NE(block, nullptr) << b.key;
    // These blocks hold a single component and not a list of them, so a key like "image" leads to
    // one type through its only alias.
    EXPECT_FALSE(block->list) << b.key;
    ASSERT_EQ(block->aliases.size(), 1u) << b.key;
    EXPECT_EQ(block->aliases.begin()->second, b.type) << b.key;
    EXPECT_NE(registry.find(b.type), nullptr) << b.key;
  }
}

TEST_F(UiRegistryTest, ChecksRefuseValuesOutOfRange) {
  struct ImageCase {
    const char* what;
    std::function<void(UiImage&)> edit;
    const char* failed;
  };
  // The last case stores pointers to these two in the component, so they must outlive the run of
  // the table.
  TestPicture picture("knob");
  engine::Texture texture("ring");
  // Each case changes a default component, which must itself pass. The limits are inclusive, so a
  // fill of 0 is allowed. Offsets must be in order only on an axis whose two anchors coincide: on
  // a stretched axis 30 and -30 are a margin of 30 on each side. When texture and sprite are both
  // set, the failure is reported on the sprite alone.
  const ImageCase images[] = {
      {"defaults", [](UiImage&) {}, ""},
      {"full fill range", [](UiImage& i) { i.fillAmount = 0.0f; }, ""},
      {"fill above 1", [](UiImage& i) { i.fillAmount = 1.01f; }, "fillAmount"},
      {"fill below 0", [](UiImage& i) { i.fillAmount = -0.5f; }, "fillAmount"},
      {"colour above 1", [](UiImage& i) { i.color = {1, 2, 1, 1}; }, "color"},
      {"negative alpha", [](UiImage& i) { i.color.w = -0.1f; }, "color"},
      {"anchor outside 0..1", [](UiImage& i) { i.rect.anchorMax = {1.5f, 1}; }, "rect"},
      {"anchor min above max", [](UiImage& i) { i.rect.anchorMin = {0.6f, 0.5f}; }, "rect"},
      {"stretched with any offsets", [](UiImage& i) { i.rect = {{0, 0}, {1, 1}, {30, 0}, {-30, 0}}; }, ""},
      {"offset min above max on a pinned axis", [](UiImage& i) { i.rect.offsetMin.y = 60; }, "rect"},
      {"texture and sprite both", [&](UiImage& i) { i.texture = &texture; i.sprite = &picture; }, "sprite"},
  };
  // The whole string is compared, so a case also fails if its edit upsets a second field.
  for (const ImageCase& c : images) EXPECT_EQ(failedFields<UiImage>(registry, c.edit), c.failed) << c.what;

  EXPECT_EQ(failedFields<UiText>(registry, [](UiText& t) { t.fontSize = 0; }), "fontSize");
  EXPECT_EQ(failedFields<UiText>(registry, [](UiText& t) { t.color.x = 1.2f; }), "color");
  EXPECT_EQ(failedFields<UiText>(registry, [](UiText& t) { t.rect.anchorMin = {-0.1f, 0}; }), "rect");
  // A dropdown with options and its starting value of 0 is valid, since 0 is the index of its
  // first option.
  EXPECT_EQ(failedFields<UiDropdown>(registry, [](UiDropdown& d) { d.options = {"a", "b"}; }), "");
}

namespace {

// Covers the field kinds a UI block can hold: rectangles, colours, numbers, enum names, asset
// names, string lists and a reference to another object by name. Levels names Label as its
// caption, and Bar leaves out its rectangle so that the default can be checked.
const char* kOptionsScreen = R"({"objects": [
  {"name": "Fade", "image": {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMax": [0, 0],
     "offsetMin": [0, 0]}, "color": [0, 0, 0, 1], "texture": "black"}},
  {"name": "Bar", "image": {"sprite": "bar", "fillAmount": 0.5, "fillDirection": "rightToLeft"}},
  {"name": "Label", "text": {"text": "Difficulty", "fontSize": 32, "alignment": "middleCenter",
     "color": [1, 1, 1, 1]}},
  {"name": "Levels", "dropdown": {"options": ["extreme", "hard", "normal", "easy"], "value": 2,
     "captionText": "Label"}},
  {"name": "Move", "stick": {"rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [40, 40],
     "offsetMax": [240, 240]}, "horizontalAxis": "Horizontal", "verticalAxis": "Vertical"}}
]})";

struct UiLoaded : Loaded {
  // Types, systems and loaders are all in place before a test loads a scene, because loading
  // creates the components and asks for their assets.
  UiLoaded() {
    engine::registerUiTypes(registry);
    engine::registerInputTypes(registry);
    driver.engine().addSystem<engine::Input>();
    driver.engine().addSystem<engine::UiSystem>();
    auto& assets = driver.engine().assets();
    // Each loader makes an asset that carries just its name. The kinds differ, so a test can tell
    // from the asset which of the two loaders was used.
    assets.setLoader("texture", [](std::string_view name, std::string&) -> std::unique_ptr<engine::Asset> {
      return std::make_unique<engine::Texture>(std::string(name));
    });
    assets.setLoader("picture", [](std::string_view name, std::string&) -> std::unique_ptr<engine::Asset> {
      return std::make_unique<TestPicture>(std::string(name));
    });
  }
};

}  // namespace

TEST(UiSceneFile, BlocksSetEveryKindOfUiField) {
  UiLoaded game;
  game.scenes({{"Options", kOptionsScreen}});
  // A failed load stops the test here, since the lines below use the found objects without
  // checking them.
  ASSERT_EQ(joined(game.loadNow("Options")), "");

  auto* fade = game.find("Fade")->getComponent<UiImage>();
  ASSERT_NE(fade, nullptr);
  // Anchors at opposite corners with zero offsets stretch the image over the whole 1280 × 720
  // screen.
  EXPECT_EQ(fade->screenRect(), (engine::UiRect{0, 0, 1280, 720}));
  EXPECT_EQ(fade->color, engine::Color(0, 0, 0, 1));
  ASSERT_NE(fade->graphic(), nullptr);
  // graphic() gives whichever of texture and sprite was set: the texture here and the sprite for
  // Bar.
  EXPECT_EQ(fade->graphic()->kind(), "texture");
  EXPECT_EQ(fade->graphic()->name(), "black");

  auto* bar = game.find("Bar")->getComponent<UiImage>();
  EXPECT_EQ(bar->graphic()->kind(), "picture");
  EXPECT_EQ(bar->fillDirection, engine::FillDirection::RightToLeft);
  // The file gives Bar no rectangle, so it must keep the component's default.
  EXPECT_EQ(bar->rect, engine::AnchoredRect{});

  auto* label = game.find("Label")->getComponent<UiText>();
  EXPECT_EQ(label->fontSize, 32);
  EXPECT_EQ(label->alignment, engine::TextAlignment::MiddleCenter);

  auto* levels = game.find("Levels")->getComponent<UiDropdown>();
  EXPECT_EQ(levels->value(), 2);
  // The file names the object Label, but the field holds a UiText, so the loader has to find that
  // component on the named object.
  EXPECT_EQ(levels->captionText, label);
  // After one frame the caption shows option 2 in place of the "Difficulty" written in the file.
  game.driver.step();
  EXPECT_EQ(label->text, "normal");

  auto* stick = game.find("Move")->getComponent<engine::TouchStick>();
  ASSERT_NE(stick, nullptr);
  EXPECT_EQ(stick->verticalAxis, "Vertical");
  // Both anchors are at the lower-left corner, so the offsets are plain pixels: from 40 to 240 on
  // each axis makes a square of 200.
  EXPECT_EQ(stick->screenRect(), (engine::UiRect{40, 40, 200, 200}));
}

TEST(UiSceneFile, BadUiValuesAreRefusedWithTheirPlace) {
  struct Case {
    const char* what;
    const char* object;
    const char* message;
  };
  // A message starts with the path to the value: the object's index, its block and the field. An
  // unknown key is reported at the key itself, while anchors that are out of order or out of range
  // are reported at the rectangle. With two options the valid indices are 0 and 1, so a value of 2
  // is one too many.
  const Case cases[] = {
      {"fill above 1", R"({"name": "a", "image": {"fillAmount": 1.5}})",
       "objects[0].image.fillAmount: expected a number from 0 to 1"},
      {"unknown fill direction", R"({"name": "a", "image": {"fillDirection": "inward"}})",
       "objects[0].image.fillDirection: expected one of \"leftToRight\", \"rightToLeft\""},
      {"unknown rectangle key", R"({"name": "a", "image": {"rect": {"anchor": [0, 0]}}})",
       "objects[0].image.rect.anchor: unknown key \"anchor\" of a rectangle"},
      {"anchors the wrong way round", R"({"name": "a", "text": {"rect": {"anchorMin": [1, 1], "anchorMax": [0, 0]}}})",
       "objects[0].text.rect: expected anchorMin no greater than anchorMax"},
      {"anchor beyond the screen", R"({"name": "a", "stick": {"rect": {"anchorMin": [0, 0], "anchorMax": [2, 1]}}})",
       "objects[0].stick.rect: expected anchorMax with both numbers from 0 to 1"},
      {"rectangle not an object", R"({"name": "a", "image": {"rect": [0, 0, 1, 1]}})",
       "objects[0].image.rect: expected a rectangle"},
      {"colour outside 0..1", R"({"name": "a", "text": {"color": [1, 1, 1, 3]}})",
       "objects[0].text.color: expected a colour"},
      {"no such alignment", R"({"name": "a", "text": {"alignment": "centre"}})",
       "objects[0].text.alignment: expected one of \"upperLeft\""},
      {"value beyond the options", R"({"name": "a", "dropdown": {"options": ["x", "y"], "value": 2}})",
       "objects[0].dropdown.value: expected the index of an option, 0 to 1"},
  };
  for (const Case& c : cases) {
    // A new game for each case keeps objects and errors of one case out of the next.
    UiLoaded game;
    // Wraps the case's object as the only entry of the list, which is why the expected paths begin
    // with objects[0].
    game.scenes({{"Bad", std::string(R"({"objects": [)") + c.object + "]}"}});
    std::string errors = joined(game.loadNow("Bad"));
    // Looks for a part of the text only, so the table can leave out the end of a long message,
    // such as the remaining direction names.
    EXPECT_NE(errors.find(c.message), std::string::npos) << c.what << ":\n" << errors;
  }
}

// UI pictures as the game loads them: a UI image's "sprite" names a picture file under the
// content folder's pictures/, as a material's texture does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ContentSetup.h"
#include "engine/assets/Picture.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiImage.h"
#include "tests/support/ContentFolder.h"

namespace {

// A headless engine with the game's component types registered and its own content folder. Since
// `content` is declared first, it is destroyed last and outlives the engine and the scene manager
// that were given its root. `scenes` only refers to the manager that was added to the engine.
struct PictureGame {
  testing_support::ContentFolder content;
  engine::ComponentRegistry registry;
  engine::Engine engine{1};
  engine::SceneManager* scenes = nullptr;

  PictureGame() {
    app::registerAllComponentTypes(registry);
    app::prepareEngine(engine, content.root());
    scenes = &app::addSceneManager(engine, registry, content.root());
    // Neither file holds an image. A scene naming them still loads, because loading needs the file
    // to exist and does not decode it.
    content.write("pictures/badge.png", "pixels are read when drawn");
    content.write("pictures/photo.jpg", "pixels are read when drawn");
  }
  // `objects` is spliced into the scene's JSON array, so it is one object or several separated by
  // commas. An empty result means the scene loaded.
  std::vector<engine::SceneError> load(const std::string& objects) {
    content.buildList({"Menu"});
    content.scene("Menu", R"({"objects": [)" + objects + "]}");
    std::vector<engine::SceneError> errors;
    // A build list that cannot be read ends here, so its errors come back and the scene is not
    // tried.
    if (!scenes->readBuildList(errors)) return errors;
    return scenes->loadNow("Menu");
  }
  // The object must be in the loaded scene, since the lookup's result is used unchecked.
  const engine::UiImage* image(const std::string& name) { return engine.scene().find(name)->getComponent<engine::UiImage>(); }
};

}  // namespace

TEST(PictureAsset, ASpriteIsAPictureFileOfTheContentsPictures) {
  PictureGame game;
  ASSERT_TRUE(game.load(R"({"name": "Badge", "image": {"sprite": "badge"}},
                          {"name": "Photo", "image": {"sprite": "photo"}},
                          {"name": "Wall", "image": {"texture": "badge"}})")
                  .empty());
  // The cast gives null for an asset of another type, so the check below it also proves the kind.
  const auto* badge = dynamic_cast<const engine::Picture*>(game.image("Badge")->graphic());
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->kind(), "picture");
  EXPECT_EQ(badge->file(), game.content.root() / "pictures" / "badge.png");
  const auto* photo = dynamic_cast<const engine::Picture*>(game.image("Photo")->graphic());
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->file(), game.content.root() / "pictures" / "photo.jpg");
  const auto* wall = dynamic_cast<const engine::Texture*>(game.image("Wall")->graphic());
  ASSERT_NE(wall, nullptr) << "the same file as a texture is an asset of its own kind";
  // Picture and Texture pointers are compared as their common Asset base, by identity. Both come
  // from the name "badge", so a cache keyed by name alone would fail here.
  EXPECT_NE(static_cast<const engine::Asset*>(wall), static_cast<const engine::Asset*>(badge));
}

TEST(PictureAsset, AMissingPictureOrAPathIsRefusedWhereTheSceneNamesIt) {
  struct Case {
    const char* sprite;
    const char* message;
  } cases[] = {
      {"gone", "no picture file for the picture \"gone\""},
      {"../secret", "a picture name is a file name without folders"},
      {"sub/badge", "a picture name is a file name without folders"},
  };
  for (const Case& c : cases) {
    PictureGame game;
    // The raw text stops inside the sprite's open quote; the tail after `c.sprite` closes the
    // string and both objects.
    std::vector<engine::SceneError> errors =
        game.load(std::string(R"({"name": "Icon", "image": {"sprite": ")") + c.sprite + "\"}}");
    ASSERT_EQ(errors.size(), 1u) << c.sprite;
    EXPECT_EQ(errors[0].path, "objects[0].image.sprite");
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  }
}

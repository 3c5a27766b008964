// Content files are read only when they are regular files: a folder or a FIFO where a scene,
// the build list, a template, a clip, a sound or a picture should be is refused at once, with a
// message naming the file, instead of aborting the load or waiting on the FIFO for good.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/anim/ClipParser.h"
#include "engine/assets/ContentFile.h"
#include "engine/assets/Picture.h"
#include "engine/audio/SoundFile.h"
#include "tests/engine/SceneFileFixture.h"
#include "tests/support/OddFiles.h"

namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using scene_fixture::joined;
using scene_fixture::Loaded;
using testing_support::OddFile;

// One kind of content file: a label for the trace, the path where the odd file goes, and a
// function that runs the loader concerned and returns its error text.
struct Place {
  const char* what;
  std::string relative;  // below the content root
  std::function<std::string(Loaded&)> load;
};

// A build list that cannot be read ends the attempt with its own errors. The build list row relies
// on this, since no scene is reached then.
std::string loadScene(Loaded& game, const std::string& scene) {
  std::vector<engine::SceneError> errors;
  if (!game.manager->readBuildList(errors)) return joined(errors);
  return joined(game.loadNow(scene));
}

// Each load runs after the odd file is in place and writes whatever else is needed to reach it:
// the template row, for one, lists Hall and gives it an object made from Lamp.
const Place kPlaces[] = {
    {"scene", "scenes/Hall.json",
     [](Loaded& game) {
       game.content.buildList({"Hall"});
       return loadScene(game, "Hall");
     }},
    {"build list", "scenes/build.json", [](Loaded& game) { return loadScene(game, "Hall"); }},
    {"template", "templates/Lamp.json",
     [](Loaded& game) {
       game.content.buildList({"Hall"});
       game.content.scene("Hall", R"({"objects": [{"template": "Lamp"}]})");
       return loadScene(game, "Hall");
     }},
    {"clip", "clips/doorOpen.json",
     [](Loaded& game) {
       std::string error;
       // The loader completes the bare name with folder and extension, so doorOpen leads to
       // clips/doorOpen.json.
       engine::clipFileLoader(game.content.root() / "clips")("doorOpen", error);
       return error;
     }},
    {"sound", "sounds/creak.wav",
     [](Loaded& game) {
       std::string error;
       engine::loadSound(game.content.root() / "sounds/creak.wav", error);
       return error;
     }},
    {"picture", "pictures/wall.png",
     [](Loaded& game) {
       std::string error;
       engine::Picture::fileLoader(game.content.root() / "pictures")("wall", error);
       return error;
     }},
};

}  // namespace

TEST(ContentFile, AFolderOrAFifoInPlaceOfAContentFileIsRefusedAtOnce) {
  for (const Place& place : kPlaces) {
    for (OddFile odd : {OddFile::Folder, OddFile::Fifo}) {
      SCOPED_TRACE(std::string(place.what) + (odd == OddFile::Folder ? " as a folder" : " as a FIFO"));
      Loaded game;
      const fs::path path = game.content.root() / place.relative;
      if (place.relative != "scenes/build.json") fs::remove(path);
      testing_support::putOddFile(path, odd);
      // Opening a FIFO for reading normally blocks until something opens it for writing, so the
      // load runs inside this helper.
      std::string report = testing_support::withoutWaitingOn(path, [&] { return place.load(game); });
      EXPECT_THAT(report, AllOf(HasSubstr(path.string()), HasSubstr("is not a regular file"),
                                HasSubstr(odd == OddFile::Folder ? "(a folder)" : "(a FIFO)")));
    }
  }
}

TEST(ContentFile, ReadsARegularFileWholeAndSaysWhatKeepsItFromOthers) {
  testing_support::ContentFolder content;
  // The length 17 is given because a string built from the plain literal would stop at the NUL.
  // With 200000 more bytes behind it, a read that ends at the NUL or after one small buffer is
  // noticed.
  const std::string bytes = std::string("with\0nul and more", 17) + std::string(200000, 'x');
  content.write("scenes/big.json", bytes);
  std::string read;
  std::string problem;
  ASSERT_TRUE(engine::ContentFile::read(content.root() / "scenes/big.json", read, problem)) << problem;
  EXPECT_EQ(read, bytes);

  engine::ContentFile missing = engine::ContentFile::open(content.root() / "scenes/none.json");
  EXPECT_FALSE(missing.isOpen());
  EXPECT_TRUE(missing.missing());
  EXPECT_EQ(missing.problem(), "does not exist");
  engine::ContentFile folder = engine::ContentFile::open(content.root() / "scenes");
  // missing() is kept for a path where nothing exists; a folder is there, and so is refused with a
  // problem of another kind.
  EXPECT_FALSE(folder.missing());
  EXPECT_EQ(folder.problem(), "is not a regular file (a folder)");
  // Root can read a file whatever its permission bits say, so this refusal can be tested just
  // under another user.
  if (::geteuid() != 0) {
    content.write("scenes/locked.json", "{}");
    fs::permissions(content.root() / "scenes/locked.json", fs::perms::none);
    EXPECT_THAT(engine::ContentFile::open(content.root() / "scenes/locked.json").problem(),
                HasSubstr("cannot be read (Permission denied)"));
  }
}

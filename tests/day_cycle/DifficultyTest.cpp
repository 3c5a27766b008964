/*
 * Checks that one difficulty level stays the same everywhere it shows: in the store under
 * "DiffData", in the level list, in the handler's mode flags, in the option blocks and in the text
 * labels. At start the stored level picks the list's index, and a changed index calls the handler,
 * which writes the level, its flag, the blocks and "fogOnExtreme" back. The label component takes
 * no part in that call and reads the store by itself each frame. The preferences are therefore the
 * shared state, and a test that cares about the start must set them before its first step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "day_cycle/DiffEasyTextCheck.h"
#include "day_cycle/dropDownOptions.h"
#include "engine/ui/UiDropdown.h"
#include "tests/day_cycle/OptionsScreenFixture.h"

using brekka::DiffEasyTextCheck;
using brekka::dropDownOptions;
using engine::SceneObject;
using engine::UiDropdown;

namespace {

// Also passed as the default when reading a key, so a missing key reads as -1000 and cannot be
// mistaken for level 0.
constexpr int kAbsent = -1000;  // a stored value meaning "the key is not in the store"

// The list order is not the stored order: index 0 stores level 3, index 1 stores 2, index 2 stores
// 0 and index 3 stores 1.
const std::vector<std::string> kLevels{"extreme", "hard", "normal", "easy"};

// The two pairs of option blocks: the working blocks and their greyed copies.
struct BlockPairs {
  SceneObject* greyed = nullptr;
  SceneObject* original = nullptr;
  SceneObject* twoLocksGreyed = nullptr;
  SceneObject* twoLocksOriginal = nullptr;

  // All four blocks start active, a state shown() reports as mixed, so a clean answer in a test
  // means that a component or layOut() has set them.
  void make(engine::Scene& scene) {
    greyed = &scene.create("grayedBock");
    original = &scene.create("originalBock");
    twoLocksGreyed = &scene.create("twoLocksgrayedBock");
    twoLocksOriginal = &scene.create("twoLocksoriginalBock");
  }
  // Puts both pairs in the same state, with one half of each pair shown and the other hidden.
  void layOut(bool greyedShown) {
    greyed->setActive(greyedShown);
    twoLocksGreyed->setActive(greyedShown);
    original->setActive(!greyedShown);
    twoLocksOriginal->setActive(!greyedShown);
  }
  // "greyed" or "original" when both pairs agree, else each block's state.
  std::string shown() const {
    bool g = greyed->activeSelf(), tg = twoLocksGreyed->activeSelf();
    bool o = original->activeSelf(), to = twoLocksOriginal->activeSelf();
    // The short answers need all four blocks to agree. A single block out of step gives the long
    // text, so a failed comparison shows which one it is.
    if (g && tg && !o && !to) return "greyed";
    if (!g && !tg && o && to) return "original";
    return std::string("mixed grayed ") + (g ? "on" : "off") + ", twoLocksgrayed " + (tg ? "on" : "off") +
           ", original " + (o ? "on" : "off") + ", twoLocksoriginal " + (to ? "on" : "off");
  }
};

// An options screen with the level list and its handler on separate objects; the list's closed
// box is 300 × 60 pixels with its lower-left corner at (100, 400), so option i opens at
// y 340 - 60 i .. 400 - 60 i.
struct LevelScreen {
  // The level is stored before the objects are built, so the handler finds it at start. With
  // kAbsent the key is not written at all, as on a fresh install.
  LevelScreen(int storedLevel, int sceneIndex, std::vector<std::string> entries = kLevels) {
    if (storedLevel != kAbsent) screen.preferences().setInt("DiffData", storedLevel);
    screen.build([&] {
      dropdown = &screen.scene().create("levels").addComponent<UiDropdown>();
      dropdown->options = std::move(entries);
      dropdown->rect = {{0, 0}, {0, 0}, {100, 400}, {400, 460}};
      // Set without the callback, so no level is stored and no flag is set before the handler has
      // started.
      dropdown->setValueWithoutNotify(sceneIndex);
      // On its own object, so that a test can destroy the handler and keep the list.
      handler = &screen.scene().create("options").addComponent<dropDownOptions>();
      blocks.make(screen.scene());
      handler->dropdownOptions = dropdown;
      handler->grayedBock = blocks.greyed;
      handler->originalBock = blocks.original;
      handler->twoLocksgrayedBock = blocks.twoLocksGreyed;
      handler->twoLocksoriginalBock = blocks.twoLocksOriginal;
    });
  }
  // The set mode flags, e.g. "normal"; "" for none.
  std::string modes() const {
    std::string set;
    auto add = [&set](bool on, const char* name) {
      if (on) set.append(set.empty() ? "" : "+").append(name);
    };
    add(handler->normalModeOn, "normal");
    add(handler->easyModeOn, "easy");
    add(handler->hardModeOn, "hard");
    add(handler->extremeModeOn, "extreme");
    return set;
  }
  int stored(const char* key) { return screen.preferences().getInt(key, kAbsent); }
  void tapOption(int index) {
    // The first tap lands in the middle of the closed box, which spans y 400 to 460, and opens the
    // list. The second hits the centre of the option: for index 2 that is y 250, inside 220 to
    // 280.
    screen.tap({250, 430});
    screen.tap({250, 370 - 60 * index});
  }

  options_fixture::OptionsScreen screen;
  UiDropdown* dropdown = nullptr;
  dropDownOptions* handler = nullptr;
  BlockPairs blocks;
};

}  // namespace

// The selection at start goes through the list's callback, so the flags show whether it ran. It
// runs only if the index changes.
TEST(DropDownOptionsTest, StartSelectsTheListIndexOfTheStoredLevel) {
  struct Case {
    const char* what;
    int stored;
    int sceneIndex;
    int index;          // the list's index after start
    const char* modes;  // the flags the selection's callback set; "" when it did not run
  };
  // Each valid level but one starts from a different index, so that the list has something to
  // change. Extreme starts at 2, since it ends at 0, where the other rows begin.
  const Case cases[] = {
      {"fresh install", kAbsent, 0, 2, "normal"},
      {"normal", 0, 0, 2, "normal"},
      {"easy", 1, 0, 3, "easy"},
      {"hard", 2, 0, 1, "hard"},
      {"extreme", 3, 2, 0, "extreme"},
      {"already at its index: the list does not call back", 1, 3, 3, ""},
      {"practice level 4 keeps the scene's index", 4, 1, 1, ""},
      {"5 keeps the scene's index", 5, 3, 3, ""},
      {"negative keeps the scene's index", -1, 2, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelScreen level(c.stored, c.sceneIndex);
    level.screen.driver.step();
    EXPECT_EQ(level.dropdown->value(), c.index);
    EXPECT_EQ(level.modes(), c.modes);
    // Covers the stored values outside 0 to 3, which must be neither corrected nor overwritten.
    if (c.stored != kAbsent && (c.stored < 0 || c.stored > 3)) {
      EXPECT_EQ(level.stored("DiffData"), c.stored) << "left as stored";
    }
  }
}

TEST(DropDownOptionsTest, AChoiceStoresItsLevelFlagsAndBlocks) {
  struct Case {
    int index;
    int level;           // "DiffData" after the choice
    const char* modes;   // the flags after the choice
    bool greyedBefore;   // the blocks before: greyed or not
    const char* blocks;  // the blocks after
    int fogBefore;
    int fogAfter;        // "fogOnExtreme" after the choice
  };
  // Every flag starts set and the blocks and "fogOnExtreme" start opposite to what a level sets,
  // so each write shows. The list has a fifth entry, beyond the levels, which changes nothing.
  const Case cases[] = {
      {2, 0, "normal", true, "original", 1, 0},
      {3, 1, "easy", true, "original", 1, 0},
      {1, 2, "hard", true, "original", 1, 0},
      {0, 3, "extreme", false, "greyed", 0, 1},
      {4, 9, "normal+easy+hard+extreme", true, "greyed", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index));
    std::vector<std::string> entries = kLevels;
    entries.push_back("custom");
    // The start index is the one after the choice, wrapping from 4 to 0, so that setting the
    // choice is always a change and the callback runs.
    LevelScreen level(9, (c.index + 1) % 5, entries);  // 9 keeps the scene's index at start
    // The start has to be over before the flags and blocks are spoiled below, or it could
    // overwrite them.
    level.screen.driver.step();
    level.handler->normalModeOn = level.handler->easyModeOn = true;
    level.handler->hardModeOn = level.handler->extremeModeOn = true;
    level.blocks.layOut(c.greyedBefore);
    level.screen.preferences().setInt("fogOnExtreme", c.fogBefore);

    // No frame follows, so every write checked below must happen inside this call. For the fifth
    // entry "DiffData" keeps its 9.
    level.dropdown->setValue(c.index);
    EXPECT_EQ(level.stored("DiffData"), c.level);
    EXPECT_EQ(level.modes(), c.modes);
    EXPECT_EQ(level.blocks.shown(), c.blocks);
    EXPECT_EQ(level.stored("fogOnExtreme"), c.fogAfter);
  }
}

// Goes through real taps instead of setValue(), so opening the list and hitting an option are
// covered too.
TEST(DropDownOptionsTest, ThePlayerTapsExtremeAndTheBlocksGreyAtOnceThenNormalRestoresThem) {
  LevelScreen level(kAbsent, 0);
  level.screen.driver.step();
  // The start moved the index from 0 to 2, and that callback hid the greyed blocks.
  ASSERT_EQ(level.blocks.shown(), "original");

  level.tapOption(0);
  EXPECT_EQ(level.dropdown->value(), 0);
  EXPECT_EQ(level.stored("DiffData"), 3);
  EXPECT_EQ(level.stored("fogOnExtreme"), 1);
  EXPECT_EQ(level.blocks.shown(), "greyed");

  level.tapOption(2);
  EXPECT_EQ(level.stored("DiffData"), 0);
  EXPECT_EQ(level.stored("fogOnExtreme"), 0);
  EXPECT_EQ(level.blocks.shown(), "original");
}

TEST(DropDownOptionsTest, AListThatOutlivesItsHandlerNoLongerCallsIt) {
  LevelScreen level(kAbsent, 0);
  level.screen.driver.step();
  level.screen.scene().destroy(level.handler->object());
  level.screen.driver.step();
  // The handler must take its callback off the list when it goes, since otherwise the list would
  // call into a destroyed component.
  EXPECT_FALSE(level.dropdown->onValueChanged);
  level.dropdown->setValue(0);
  // The 0 was stored by the start on a fresh install; a handler that was still called would have
  // stored 3.
  EXPECT_EQ(level.stored("DiffData"), 0);
}

// The references are cleared before the first step, so both the start and the choice run without
// them. One half of each pair is missing, and the other halves must still switch.
TEST(DropDownOptionsTest, UnsetReferencesSkipOnlyWhatNeedsThem) {
  LevelScreen level(kAbsent, 0);
  level.handler->grayedBock = nullptr;
  level.handler->twoLocksoriginalBock = nullptr;
  level.screen.driver.step();
  level.dropdown->setValue(0);
  EXPECT_EQ(level.stored("DiffData"), 3);
  // Index 0 is extreme: the original block that is still set hides, and the greyed one of the
  // second pair shows.
  EXPECT_FALSE(level.blocks.original->activeSelf());
  EXPECT_TRUE(level.blocks.twoLocksGreyed->activeSelf());
}

namespace {

// The label and block component on its own screen, with label objects named as its fields.
struct LabelScreen {
  // Has no list and no handler, so the labels and blocks can follow only what the test puts in the
  // store.
  LabelScreen() {
    screen.build([&] {
      check = &screen.scene().create("diffText").addComponent<DiffEasyTextCheck>();
      check->diffNormalText = &screen.scene().create("diffNormalText");
      check->diffEasyText = &screen.scene().create("diffEasyText");
      check->diffHardText = &screen.scene().create("diffHardText");
      check->diffExtremeText = &screen.scene().create("diffExtremeText");
      blocks.make(screen.scene());
      check->grayedBock = blocks.greyed;
      check->originalBock = blocks.original;
      check->grayedtwoExtraLocks = blocks.twoLocksGreyed;
      check->originalTwoLocksBock = blocks.twoLocksOriginal;
    });
  }
  // The labels shown, in level order, joined by "+".
  std::string labelsShown() const {
    // Gives "" when no label is shown and several names when more than one is, so one comparison
    // covers all four labels.
    std::string shown;
    for (SceneObject* label :
         {check->diffNormalText, check->diffEasyText, check->diffHardText, check->diffExtremeText}) {
      if (label->activeSelf()) shown += (shown.empty() ? "" : "+") + label->name();
    }
    return shown;
  }

  options_fixture::OptionsScreen screen;
  DiffEasyTextCheck* check = nullptr;
  BlockPairs blocks;
};

}  // namespace

// Only the value 1 greys the blocks; a missing key, 0 and 2 all give the originals.
TEST(DiffEasyTextCheckTest, StartGreysTheBlocksOnlyWhenTheExtremeFlagIsOne) {
  struct Case {
    int fogOnExtreme;
    bool greyedBefore;
    const char* after;
  };
  const Case cases[] = {
      {kAbsent, true, "original"}, {0, true, "original"}, {1, false, "greyed"}, {2, true, "original"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("fogOnExtreme " + std::to_string(c.fogOnExtreme));
    LabelScreen labels;
    if (c.fogOnExtreme != kAbsent) labels.screen.preferences().setInt("fogOnExtreme", c.fogOnExtreme);
    // The blocks start in the state opposite to the expected one, so a start that did nothing
    // would fail.
    labels.blocks.layOut(c.greyedBefore);
    labels.screen.driver.step();
    EXPECT_EQ(labels.blocks.shown(), c.after);
  }
}

// A level outside 0 to 3 changes no label, so 7 and -1 leave the starting pair of normal and hard
// in view.
TEST(DiffEasyTextCheckTest, EachFrameShowsExactlyTheStoredLevelsLabel) {
  struct Case {
    int level;
    const char* shown;
  };
  // Normal and hard start shown, easy and extreme hidden: every label must move for some level.
  const Case cases[] = {
      {kAbsent, "diffNormalText"},
      {0, "diffNormalText"},
      {1, "diffEasyText"},
      {2, "diffHardText"},
      {3, "diffExtremeText"},
      {7, "diffNormalText+diffHardText"},
      {-1, "diffNormalText+diffHardText"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("DiffData " + std::to_string(c.level));
    LabelScreen labels;
    if (c.level != kAbsent) labels.screen.preferences().setInt("DiffData", c.level);
    // Hidden before the first step, so that easy and extreme have to be switched on to appear.
    labels.check->diffEasyText->setActive(false);
    labels.check->diffExtremeText->setActive(false);
    labels.screen.driver.step();
    EXPECT_EQ(labels.labelsShown(), c.shown);
  }
}

// The store is changed behind the component's back with no callback, so the new label appears only
// because the level is read again each frame.
TEST(DiffEasyTextCheckTest, TheLabelFollowsAChangeOfLevelOnTheNextFrame) {
  LabelScreen labels;
  labels.screen.preferences().setInt("DiffData", 1);
  labels.screen.driver.step();
  ASSERT_EQ(labels.labelsShown(), "diffEasyText");
  labels.screen.preferences().setInt("DiffData", 3);
  labels.screen.driver.step();
  EXPECT_EQ(labels.labelsShown(), "diffExtremeText");
}

// Runs both components on one screen and one set of blocks. Each of them sets the blocks, and on a
// fresh store both choose the originals, so the order of their starts does not matter.
TEST(DifficultyScreenTest, AFreshInstallShowsNormalEverywhere) {
  LevelScreen level(kAbsent, 0);
  // Starts greyed, so that showing the originals takes an actual change.
  level.blocks.layOut(true);
  DiffEasyTextCheck& check = level.screen.scene().create("diffText").addComponent<DiffEasyTextCheck>();
  // Goes through pointers to the reference fields so that the loop can assign them. The labels
  // share one name and are told apart only by those fields.
  for (engine::Ref<SceneObject>* label :
       {&check.diffNormalText, &check.diffEasyText, &check.diffHardText, &check.diffExtremeText}) {
    *label = &level.screen.scene().create("label");
  }
  check.grayedBock = level.blocks.greyed;
  check.originalBock = level.blocks.original;
  check.grayedtwoExtraLocks = level.blocks.twoLocksGreyed;
  check.originalTwoLocksBock = level.blocks.twoLocksOriginal;
  // One step has to cover the start of both components and the first update of the labels.
  level.screen.driver.step();

  EXPECT_EQ(level.dropdown->value(), 2);
  // The test never stored a level; this 0 was written by the list's callback at start.
  EXPECT_EQ(level.stored("DiffData"), 0);
  EXPECT_TRUE(check.diffNormalText->activeSelf());
  EXPECT_FALSE(check.diffEasyText->activeSelf() || check.diffHardText->activeSelf() ||
               check.diffExtremeText->activeSelf());
  EXPECT_EQ(level.blocks.shown(), "original");
}

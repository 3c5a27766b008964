#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "tests/app/ShippedGame.h"
#include "tests/support/JournalTexts.h"

namespace {

using shipped_game::ShippedHouse;

// Until the menus exist, whoever goes back to the menu lands in a new game on day one.
TEST_F(ShippedHouse, GoingToTheMenuStartsANewGameOnDayOne) {
  wakeUp();
  testing_support::journalTexts(engine());
  game_->scenes->loadScene("Menu");
  run(6.0);
  EXPECT_EQ(game_->scenes->activeScene(), "Scene");
  std::vector<std::string> lines = testing_support::journalTexts(engine());
  auto menu = std::find(lines.begin(), lines.end(), "scene Menu loaded");
  ASSERT_NE(menu, lines.end()) << "the menu scene never loaded";
  EXPECT_NE(std::find(menu, lines.end(), "scene Scene loaded"), lines.end()) << "no new game after the menu";
  EXPECT_NE(std::find(menu, lines.end(), "day 1 title shown"), lines.end()) << "the new game is not on day one";
}

}  // namespace

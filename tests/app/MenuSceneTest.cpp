#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "tests/app/ShippedGame.h"
#include "tests/support/JournalTexts.h"

namespace {

using shipped_game::ShippedHouse;

// Going back to the menu (an ending, a game over) leaves the player there, with the consent
// answered, until its play and start buttons begin a new game.
TEST_F(ShippedHouse, GoingToTheMenuWaitsThereForThePlayer) {
  wakeUp();
  testing_support::journalTexts(engine());
  engine().preferences().setInt("GDPRoption", 1);
  game_->scenes->loadScene("Menu");
  run(6.0);
  EXPECT_EQ(game_->scenes->activeScene(), "Menu");
  std::vector<std::string> lines = testing_support::journalTexts(engine());
  auto menu = std::find(lines.begin(), lines.end(), "scene Menu loaded");
  ASSERT_NE(menu, lines.end()) << "the menu scene never loaded";
  EXPECT_EQ(std::find(menu, lines.end(), "scene Scene loaded"), lines.end()) << "the menu started a game by itself";
  EXPECT_EQ(std::find(menu, lines.end(), "consent asked"), lines.end()) << "an answered question came back";
}

}  // namespace

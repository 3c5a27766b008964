/*
 * Checks how axis values fed by the app reach the code that reads them. A value fed between frames
 * is taken up by the next frame, stays the same through its physics step and update, and is gone
 * in the one after. Several feeds for one axis are settled by size, and an axis must be known
 * before it can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

using engine::Input;
using testing_support::FrameDriver;
using testing_support::LogCapture;

namespace {

// Reads an axis in the physics step and in the update of every frame.
struct AxisReader : engine::Component {
  std::string_view typeName() const override { return "AxisReader"; }
  void fixedUpdate() override { inStep.push_back(engine().system<Input>()->axis("Vertical")); }
  void update() override { inUpdate.push_back(engine().system<Input>()->axis("Vertical")); }
  std::vector<float> inStep;
  std::vector<float> inUpdate;
};

struct InputAxisTest : ::testing::Test {
  FrameDriver driver{50.0};  // one physics step per frame
  // Built from driver, which therefore has to be declared above it.
  Input& input = driver.engine().addSystem<Input>();
  LogCapture log;
};

}  // namespace

TEST_F(InputAxisTest, AFedValueHoldsForTheWholeNextFrameOnly) {
  auto& reader = driver.scene().create("reader").addComponent<AxisReader>();
  input.feedAxis("Vertical", 0.75f);
  driver.step();
  input.feedAxis("Vertical", -0.25f);
  driver.step();
  driver.step();  // nothing fed
  // The third entry is 0 because a value has to be fed anew for every frame; the last one is not
  // kept.
  EXPECT_EQ(reader.inStep, (std::vector<float>{0.75f, -0.25f, 0.0f}));
  EXPECT_EQ(reader.inUpdate, (std::vector<float>{0.75f, -0.25f, 0.0f}));
}

TEST_F(InputAxisTest, OfSeveralFeedsInAFrameTheFarthestFromZeroCounts) {
  input.feedAxis("Horizontal", 0.3f);
  input.feedAxis("Horizontal", -0.8f);
  input.feedAxis("Horizontal", 0.5f);
  input.feedAxis("Mouse X", 12.0f);
  driver.step();
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), -0.8f);
  // Values are not limited to the range -1 to 1.
  EXPECT_FLOAT_EQ(input.axis("Mouse X"), 12.0f);
  EXPECT_FLOAT_EQ(input.axis("Mouse Y"), 0.0f);
}

TEST_F(InputAxisTest, AnUnknownAxisLogsOnceAndReadsZeroUntilAdded) {
  input.feedAxis("Jump", 1.0f);
  driver.step();
  EXPECT_EQ(input.axis("Jump"), 0.0f);
  EXPECT_EQ(input.axis("Jump"), 0.0f);
  // One line for the feed and both reads together: the warning is not repeated for the same name.
  ASSERT_EQ(log.lines().size(), 1u);
  const std::string& line = log.lines()[0];
  EXPECT_NE(line.find("unknown axis \"Jump\" reads 0"), std::string::npos) << line;
  EXPECT_NE(line.find("\"Horizontal\", \"Mouse X\", \"Mouse Y\", \"Vertical\""), std::string::npos) << line;

  input.addAxis("Jump");
  input.feedAxis("Jump", 1.0f);
  driver.step();
  EXPECT_EQ(input.axis("Jump"), 1.0f);
  EXPECT_EQ(log.lines().size(), 1u);
}

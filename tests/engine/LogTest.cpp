// Log lines stay readable whatever they carry: a huge address or value is cut, with a note of
// how much was left out, and never in the middle of a character.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

using ::testing::ElementsAre;
using testing_support::LogCapture;

TEST(Log, LinesAreCutAtTheLimitWithACountOfWhatWasLeftOut) {
  LogCapture log;
  const std::string prefix = "brekka: downloads: ";
  const std::size_t room = engine::kMaxLogLineLength - prefix.size();
  engine::logLine("downloads", std::string(room, 'a'));
  engine::logLine("downloads", std::string(room + 5000, 'b'));
  // A two-byte character across the limit goes whole into what is left out.
  engine::logLine("downloads", std::string(room - 1, 'c') + "\xc3\xa9" + std::string(10, 'd'));

  EXPECT_THAT(log.lines(),
              ElementsAre(prefix + std::string(room, 'a'),
                          prefix + std::string(room, 'b') + "\xe2\x80\xa6 (5000 more characters)",
                          prefix + std::string(room - 1, 'c') + "\xe2\x80\xa6 (11 more characters)"));
}

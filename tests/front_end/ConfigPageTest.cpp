// The configuration page: values cut out between their markers, the frequency read as a number.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "front_end/ConfigPage.h"

namespace {

using brekka::getBetween;
using brekka::parseFrequency;
using brekka::readConfigPage;

TEST(ConfigPage, GetBetweenTakesTheFirstPairAndNothingWhenAMarkerIsMissing) {
  struct Case {
    const char* source;
    const char* expected;
  };
  // The closing marker contains the opening one, so "endtarnwickbanner" alone does hold an opening
  // marker, at offset 3, but nothing closes it and the result is empty. The second row shows that
  // inner spaces are kept and a later pair is ignored; the upper-case row shows that case matters.
  const Case cases[] = {
      {"<p>tarnwickbannerABCendtarnwickbanner</p>", "ABC"},
      {"tarnwickbanner A endtarnwickbanner tarnwickbannerBendtarnwickbanner", " A "},
      {"tarnwickbannerABC", ""},
      {"endtarnwickbanner", ""},
      {"TARNWICKBANNERxENDTARNWICKBANNER", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(getBetween(c.source, "tarnwickbanner", "endtarnwickbanner"), c.expected) << c.source;
  }
}

TEST(ConfigPage, FrequencyIsASignedDecimalWithWhiteSpaceAround) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  // The whole text has to be one number that fits an int: a trailing letter, a second sign, a
  // second number or eleven nines give nullopt, not a partial or clamped value. Zero and negatives
  // pass here.
  const Case cases[] = {
      {"5", 5},     {" \t7\n", 7},     {"+4", 4},          {"-2", -2},          {"0", 0},
      {"", std::nullopt},  {"x", std::nullopt},  {"5x", std::nullopt},  {"+-3", std::nullopt},
      {"99999999999", std::nullopt}, {"1 2", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseFrequency(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ConfigPage, APageGivesEveryValueAndAZeroFrequencyBecomesFive) {
  std::string page =
      "tarnwickbannerB1endtarnwickbanner tarnwickinterstitialI1endtarnwickinterstitial "
      "tarnwickmoreApphttps://more.test/endtarnwickmoreApp tarnwickrateUshttps://rate.test/endtarnwickrateUs "
      "tarnwickshowRatePanelYESendtarnwickshowRatePanel tarnwickadsFrequency 0 endtarnwickadsFrequency "
      "tarnwickNewGameToInstallhttps://new.test/endtarnwickNewGameToInstall";
  brekka::ConfigValues v = readConfigPage(page);
  EXPECT_EQ(v.banner, "B1");
  EXPECT_EQ(v.interstitial, "I1");
  EXPECT_EQ(v.moreApp, "https://more.test/");
  EXPECT_EQ(v.rateUs, "https://rate.test/");
  EXPECT_EQ(v.showRatePanel, "YES");
  // The page's " 0 " is a valid number to parseFrequency, so it is readConfigPage that puts 5 in
  // its place.
  EXPECT_EQ(v.adsFrequency, 5);
  EXPECT_EQ(v.NewGameToInstall, "https://new.test/");

  // The frequency marker is opened but not closed. The field then stays nullopt instead of
  // becoming 5, which lets a caller tell a missing frequency from a zero one.
  brekka::ConfigValues partial = readConfigPage("tarnwickbannerB2endtarnwickbanner tarnwickadsFrequency");
  EXPECT_EQ(partial.banner, "B2");
  EXPECT_EQ(partial.interstitial, "");
  EXPECT_EQ(partial.adsFrequency, std::nullopt);
}

}  // namespace

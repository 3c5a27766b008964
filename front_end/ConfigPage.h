#pragma once
// The configuration page: a text page that holds each ad setting between a start marker and an
// end marker ("tarnwickbanner" ... "endtarnwickbanner"); any markup around the markers is ignored.

#include <optional>
#include <string>
#include <string_view>

namespace brekka {

/// The text after the first `start` up to the first `end` after it; "" when either is missing.
/// Case-sensitive, no trimming.
std::string getBetween(std::string_view source, std::string_view start, std::string_view end);

/// A decimal integer with an optional sign and white space around it; nullopt for anything else
/// (empty, other characters, out of the int range).
std::optional<int> parseFrequency(std::string_view text);

/// The values of one configuration page, as the ads take them.
struct ConfigValues {
  std::string banner;            ///< banner ad unit identifier
  std::string interstitial;      ///< interstitial ad unit identifier
  std::string moreApp;           ///< more-games address
  std::string rateUs;            ///< rate-us address
  std::string showRatePanel;     ///< "YES" switches the rate-us panel on
  std::optional<int> adsFrequency;  ///< an interstitial every this many chances; nullopt: missing or not a number
  std::string NewGameToInstall;  ///< store address of the new game; "" switches the promotion off
};

/// Cuts every value out of `page`, in the page's order; a frequency of 0 becomes 5.
ConfigValues readConfigPage(std::string_view page);

}  // namespace brekka

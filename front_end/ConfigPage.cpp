/*
 * Cuts the ad settings out of a text page by plain marker search. readConfigPage asks valueOf for
 * each name, valueOf builds the marker pair and getBetween does the cut; the frequency then goes
 * through parseFrequency. A missing marker gives an empty text, not an error.
 */
#include "front_end/ConfigPage.h"

#include <cctype>
#include <charconv>

namespace brekka {
namespace {

constexpr int kFrequencyForZero = 5;

// Each end marker is its start marker with "end" in front.
std::string valueOf(std::string_view page, std::string_view marker) {
  std::string start = "tarnwick" + std::string(marker);
  return getBetween(page, start, "end" + start);
}

std::string_view trimmed(std::string_view text) {
  // isspace is undefined for negative values, hence the cast to unsigned char.
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string getBetween(std::string_view source, std::string_view start, std::string_view end) {
  std::size_t from = source.find(start);
  if (from == std::string_view::npos) return {};
  from += start.size();
  // The search begins behind the start marker, so an earlier end marker is ignored: in "]a[b]"
  // with "[" and "]", from becomes 4 and the result is "b".
  std::size_t to = source.find(end, from);
  if (to == std::string_view::npos) return {};
  return std::string(source.substr(from, to - from));
}

std::optional<int> parseFrequency(std::string_view text) {
  text = trimmed(text);
  // from_chars takes a minus but not a plus.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this check "+-5" would be read as -5.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping before the end means trailing characters, so "12x" is refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

ConfigValues readConfigPage(std::string_view page) {
  ConfigValues values;
  values.banner = valueOf(page, "banner");
  values.interstitial = valueOf(page, "interstitial");
  values.moreApp = valueOf(page, "moreApp");
  values.rateUs = valueOf(page, "rateUs");
  values.showRatePanel = valueOf(page, "showRatePanel");
  values.adsFrequency = parseFrequency(valueOf(page, "adsFrequency"));
  // An absent value does not equal 0 and stays nullopt.
  if (values.adsFrequency == 0) values.adsFrequency = kFrequencyForZero;
  values.NewGameToInstall = valueOf(page, "NewGameToInstall");
  return values;
}

}  // namespace brekka

/*
 * Decides whether an address may be used and, if not, says why; an empty result means it is
 * accepted. The checks run from cheap to thorough: allowed bytes, then the scheme, then libcurl's
 * parser for the host. Both public checks currently allow the same two schemes. A separate helper
 * quotes arbitrary text for log lines.
 */
#include "engine/device/AddressRules.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

bool isAddressCharacter(unsigned char c) {
  static constexpr std::string_view kAllowed = "-._~:/?#[]@!$&'()*+,;=%";
  return std::isalnum(c) != 0 || kAllowed.find(static_cast<char>(c)) != std::string_view::npos;
}

// Control and non-ASCII bytes are given as hex, so the message itself stays printable ASCII.
std::string describeByte(unsigned char c) {
  if (c == ' ') return "a space";
  char text[48];
  if (c < 0x20 || c == 0x7f) {
    std::snprintf(text, sizeof text, "a control character (0x%02x)", c);
  } else if (c >= 0x80) {
    std::snprintf(text, sizeof text, "a non-ASCII byte (0x%02x)", c);
  } else {
    std::snprintf(text, sizeof text, "'%c'", c);
  }
  return text;
}

std::string characterError(std::string_view address) {
  for (std::size_t i = 0; i < address.size(); ++i) {
    const auto c = static_cast<unsigned char>(address[i]);
    if (!isAddressCharacter(c)) {
      return "holds " + describeByte(c) + " at position " + std::to_string(i) +
             ", which an address may not hold unescaped";
    }
  }
  return {};
}

std::string lowercase(std::string_view text) {
  std::string out(text);
  // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
  // char may hold.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string joinedSchemes(std::initializer_list<std::string_view> schemes) {
  std::string out;
  for (std::string_view s : schemes) out.append(out.empty() ? "" : ", ").append(s);
  return out;
}

/// The host libcurl's parser finds, or the parser's complaint in `error`.
std::string parsedHost(std::string_view address, std::string& error) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
  // libcurl needs a null-terminated string, which a string_view does not guarantee.
  const std::string text(address);
  if (CURLUcode rc = curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0); rc != CURLUE_OK) {
    error = std::string("does not parse: ") + curl_url_strerror(rc);
    return {};
  }
  char* host = nullptr;
  // Failing to get a host sets no error; the caller sees the empty result and reports a missing
  // host.
  if (curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
  std::string out(host);
  // The host string was allocated by libcurl and must be released with its own function, after the
  // copy.
  curl_free(host);
  return out;
}

/// Checks shared by every use of addresses: allowed characters, an allowed scheme, a host.
std::string addressError(std::string_view address, std::initializer_list<std::string_view> schemes) {
  // Must come first, as front() on an empty view is undefined.
  if (address.empty()) return "the address is empty";
  if (address.front() == '-') return "starts with '-', which a program could read as an option";
  // This also rejects embedded null bytes, which would otherwise cut the text short when it is
  // passed to the parser as a C string.
  if (std::string error = characterError(address); !error.empty()) return error;
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) {
    return "has no scheme (expected one of " + joinedSchemes(schemes) + " followed by \"://\")";
  }
  // Schemes compare without regard to case, so "HTTPS" matches "https".
  const std::string scheme = lowercase(address.substr(0, colon));
  if (std::find(schemes.begin(), schemes.end(), scheme) == schemes.end()) {
    return "scheme \"" + scheme + "\" is not allowed (only " + joinedSchemes(schemes) + ")";
  }
  // The search is pinned to position 0, making it a prefix test: "http:/a" leaves ":/a" and is
  // refused.
  if (address.substr(colon).rfind("://", 0) != 0) return "expected \"://\" after the scheme";
  std::string error;
  const std::string host = parsedHost(address, error);
  if (!error.empty()) return error;
  if (host.empty()) return "has no host";
  return {};
}

}  // namespace

std::string openableAddressError(std::string_view address) { return addressError(address, {"http", "https"}); }

std::string downloadAddressError(std::string_view address) { return addressError(address, {"http", "https"}); }

std::string quotedForLog(std::string_view text) {
  using nlohmann::json;
  // Dumping as a JSON string adds the quotes and escapes line breaks, keeping a log entry on one
  // line. Invalid UTF-8 is replaced, where the default handler would throw.
  return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace engine

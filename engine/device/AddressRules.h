#pragma once
// Which addresses the device module accepts, checked before anything is started.
//
// An address is refused unless it is made only of the characters RFC 3986 lets an address hold
// unescaped (letters, digits, "-._~:/?#[]@!$&'()*+,;=" and "%"), names an allowed scheme
// followed by "://", and parses with libcurl's URL parser. So whitespace, control characters,
// quotes, backticks, "<>\\^{|}" and non-ASCII bytes are refused (they must be percent-encoded),
// as is a leading '-', which a launched program could read as an option.

#include <string>
#include <string_view>

namespace engine {

/// Why `address` may not be opened in the browser (only http and https with a host), or "" when
/// it may. Called by Device::openAddress.
std::string openableAddressError(std::string_view address);

/// Why `address` may not be downloaded (only http and https with a host), or "" when it may.
/// Called by Downloads::get.
std::string downloadAddressError(std::string_view address);

/// `text` in double quotes with control characters and odd bytes escaped, for one log line.
std::string quotedForLog(std::string_view text);

}  // namespace engine

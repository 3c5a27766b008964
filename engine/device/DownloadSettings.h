#pragma once
// The limits every download runs under.

#include <cstddef>
#include <string>

namespace engine {

/// Limits for downloads; Downloads applies them to requests started after they are set.
struct DownloadSettings {
  /// Seconds a whole transfer (connecting, redirects, body) may take; 10 s by default.
  double timeoutSeconds = 10.0;
  /// Bytes of body at most; a longer body aborts the transfer with "too large". 1 MiB.
  std::size_t maxBodyBytes = std::size_t{1} << 20;
  /// Redirects followed at most (to http or https only).
  int maxRedirects = 5;
  /// Use the proxy the environment names (http_proxy and friends); off connects directly.
  bool useSystemProxy = true;
  /// The User-Agent header sent with http and https requests.
  std::string userAgent = "brekka";

  /// Why these settings cannot be used, or "" when they can.
  std::string problem() const;
};

}  // namespace engine

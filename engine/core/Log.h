#pragma once
// Engine log lines: one line each on standard error, prefixed with the module.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Bytes of a log line kept; the rest is left out with a note of how many characters it held.
inline constexpr std::size_t kMaxLogLineLength = 1000;

class Component;

/// Names a component and its object for a log line: `<type> on "<object name>"`.
std::string describe(const Component& component);

/// Writes "brekka: <module>: <message>" to standard error, cut after kMaxLogLineLength bytes
/// (at a character boundary) with "… (N more characters)". Tests can capture it.
void logLine(std::string_view module, std::string_view message);

/// Replaces where log lines go (nullptr restores standard error). Used by tests.
using LogSink = void (*)(std::string_view line);
void setLogSink(LogSink sink);
/// The sink now in use (nullptr for standard error), so a temporary one can be undone.
LogSink logSink();

}  // namespace engine

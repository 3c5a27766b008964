#pragma once
// Engine log lines: one line each on standard error, prefixed with the module.

#include <string>
#include <string_view>

namespace engine {

class Component;

/// Names a component and its object for a log line: `<type> on "<object name>"`.
std::string describe(const Component& component);

/// Writes "brekka: <module>: <message>" to standard error. Tests can capture it.
void logLine(std::string_view module, std::string_view message);

/// Replaces where log lines go (nullptr restores standard error). Used by tests.
using LogSink = void (*)(std::string_view line);
void setLogSink(LogSink sink);
/// The sink now in use (nullptr for standard error), so a temporary one can be undone.
LogSink logSink();

}  // namespace engine

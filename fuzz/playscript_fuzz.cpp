// Fuzzes the play-script reader: any bytes either parse or give a message that names the line;
// a parsed script's lines all have numbers inside the file, and quoting any text reads back
// as that text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  app::ScriptParse parsed = app::parsePlayScript(text, "f.play");
  if (!parsed.script) {
    if (parsed.error.rfind("f.play:", 0) != 0) std::abort();
    return 0;
  }
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  for (const app::play::Step& step : parsed.script->steps) {
    if (step.line < 1 || static_cast<std::size_t>(step.line) > lines) std::abort();
  }
  if (text.find('\n') == std::string::npos && text.find('\r') == std::string::npos) {
    app::ScriptParse quoted = app::parsePlayScript("wait until " + app::quoteScriptText(text), "q.play");
    if (!quoted.script || std::get<app::play::WaitUntil>(quoted.script->steps.at(0).action).text != text) std::abort();
  }
  return 0;
}

/*
 * Holds notifications in a timer and turns each one that comes due into a notifier process.
 * advance drives this: it takes due entries from the timer, passes them to show, which checks them
 * and builds the arguments, then reaps processes that have exited. Nothing appears unless advance
 * keeps being called.
 */
#include "engine/device/DesktopNotifications.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/device/AddressRules.h"

namespace engine {
namespace {
constexpr std::string_view kLogModule = "notifications";
}

std::string cleanedArgument(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Unsigned, because where char is signed the bytes of non-ASCII UTF-8 text would be negative
    // and fall under the 0x20 test.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) continue;
    // Tests the output, not the position, so dashes behind removed characters go too: a tab
    // followed by "--Hi-you" gives "Hi-you".
    if (c == '-' && out.empty()) continue;
    out.push_back(c);
  }
  return out;
}

DesktopNotifications::DesktopNotifications(std::string appName, std::unique_ptr<ProcessSpawner> spawner)
    : appName_(std::move(appName)), spawner_(std::move(spawner)) {}

DesktopNotifications::~DesktopNotifications() {
  if (timer_.size() > 0) {
    logLine(kLogModule,
            "dropped " + std::to_string(timer_.size()) + " notification(s) not yet due when the game closed");
  }
}

void DesktopNotifications::schedule(const Notification& notification, double delaySeconds) {
  timer_.add(notification, delaySeconds);
}

void DesktopNotifications::cancelAll() { timer_.clear(); }

void DesktopNotifications::advance(double unscaledSeconds) {
  for (const Notification& n : timer_.takeDue(unscaledSeconds)) show(n);
  spawner_->reapExited();
}

std::vector<std::string> DesktopNotifications::argumentsFor(const Notification& notification) const {
  std::vector<std::string> argv = {std::string(kNotifier), "--app-name=" + cleanedArgument(appName_)};
  if (std::string icon = cleanedArgument(notification.icon); !icon.empty()) argv.push_back("--icon=" + icon);
  // Pushed even when empty, since the first positional argument is read as the title; show rules
  // that case out beforehand.
  argv.push_back(cleanedArgument(notification.title));
  if (std::string text = cleanedArgument(notification.text); !text.empty()) argv.push_back(std::move(text));
  return argv;
}

void DesktopNotifications::show(const Notification& notification) {
  const std::string title = quotedForLog(notification.title);
  if (!spawner_->available(kNotifier)) {
    logLine(kLogModule, "notify-send is not on PATH; dropped notification " + title);
    return;
  }
  if (cleanedArgument(notification.title).empty()) {
    logLine(kLogModule, "dropped notification " + title + ": its title is empty once cleaned");
    return;
  }
  if (std::string error = spawner_->spawn(argumentsFor(notification)); !error.empty()) {
    logLine(kLogModule, "could not show notification " + title + ": " + error);
  }
}

}  // namespace engine

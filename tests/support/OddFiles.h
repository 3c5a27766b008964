#pragma once
// Test helper: a folder or a FIFO where a file should be, and a guard for loads that might wait
// on the FIFO for good.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>

namespace testing_support {

/// What stands where a file should be.
enum class OddFile { Folder, Fifo };

/// Puts a folder or a FIFO at `path`, making the folders above it.
inline void putOddFile(const std::filesystem::path& path, OddFile odd) {
  std::filesystem::create_directories(path.parent_path());
  if (odd == OddFile::Folder) std::filesystem::create_directories(path);
  else ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

/// Runs `load` and returns its result. A load still waiting on the FIFO at `path` after ten
/// seconds (a guard, not a measurement) fails the test and is set free by opening the FIFO's
/// other end, which gives it an end of file.
template <typename Load>
auto withoutWaitingOn(const std::filesystem::path& path, Load load) {
  auto result = std::async(std::launch::async, load);
  if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "the load waits on " << path;
    int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  return result.get();
}

}  // namespace testing_support

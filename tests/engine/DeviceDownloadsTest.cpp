/*
 * Drives the download module against small HTTP servers on the loopback interface and checks the
 * text, status and error that each request ends with. A request is made with get(), carried out on
 * a worker thread, and turns done on a later frame, so the tests make their requests first and
 * then run frames until the results are in. Other tests cover time limits, refused addresses,
 * cancelling, destroying the module in mid-transfer and the validation of settings. The servers
 * count connections, so the number given to each must match what its test causes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/Downloads.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/OddFiles.h"

namespace {

namespace fs = std::filesystem;
using engine::Downloads;
using engine::DownloadSettings;
using engine::WebRequest;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing_support::FrameDriver;
using testing_support::LogCapture;
using testing_support::LoopbackHttpServer;

// Transfers run on real sockets, so a download takes real time while frames cost next to none:
// the limit is generous, and each frame yields so the worker and the server get the processor.
constexpr int kFrameLimit = 20'000'000;
// 1 << 20 is 1048576 bytes, the module's default body limit, which the settings test at the end
// confirms. Bodies of kCap and kCap + 1 bytes sit on either side of it.
constexpr std::size_t kCap = std::size_t{1} << 20;

/// Whether `server` has read a request yet; yields so its thread and the worker get to run.
bool asked(const LoopbackHttpServer& server) {
  std::this_thread::yield();
  return !server.requestedPaths().empty();
}

/// An engine with the download module, connecting directly (never through a proxy).
class DeviceDownloadsTest : public ::testing::Test {
 protected:
  // downloads_ is a reference into the engine, so driver_ has to stay declared above it: members
  // are initialised in declaration order.
  DeviceDownloadsTest() : downloads_(driver_.engine().addSystem<Downloads>(directSettings())) {}

  static DownloadSettings directSettings() {
    DownloadSettings settings;
    settings.useSystemProxy = false;
    return settings;
  }

  // Runs frames until every request is done. One unfinished request ends the check early and lets
  // the next frame run. The result has to be asserted, since texts and errors mean nothing for a
  // request that is still under way.
  bool finish(const std::vector<std::shared_ptr<WebRequest>>& requests) {
    return driver_.until(
        [&] {
          std::this_thread::yield();
          for (const auto& r : requests) {
            if (!r->isDone()) return false;
          }
          return true;
        },
        kFrameLimit);
  }
  bool finish(const std::shared_ptr<WebRequest>& request) { return finish(std::vector{request}); }

  FrameDriver driver_;
  Downloads& downloads_;
  LogCapture log_;
};

struct HttpCase {
  std::string path;
  bool succeeds;
  // 0 when no HTTP status line was read. A refused redirect keeps the status of the redirect
  // itself, 302.
  long status;
  std::string text;   // the whole text on success
  std::string error;  // a part of the error otherwise
};

TEST_F(DeviceDownloadsTest, HttpAnswersAreTextsOrErrorsThatSayWhatFailed) {
  using Response = LoopbackHttpServer::Response;
  const std::string page = "startmarker unit-7 endmarker";
  // The explicit length keeps the NUL after "marker", where a plain C string would end. The 22
  // bytes also take in the literal's own terminator, so the body ends with a NUL as well.
  const std::string bytes("marker\0\xff\xfe not UTF-8\r\n", 22);
  // "/cut-short" promises 100 bytes and sends 10. "/big" and "/big-unannounced" are both one byte
  // over the limit and differ in the flag after the headers, so the limit has to hold in both
  // forms.
  std::map<std::string, Response> routes = {
      {"/page", {200, page, {}, true, false}},
      {"/bytes", {200, bytes, {}, true, false}},
      {"/not-http", {200, "SSH-2.0-OpenSSH_9.2\r\nProtocol mismatch.\r\n", {}, true, false, true}},
      {"/nothing", {200, "", {}, true, false, true}},
      {"/cut-short", {200, "ten bytes.", {{"Content-Length", "100"}}, false, false}},
      {"/missing", {404, "<h1>gone</h1>", {}, true, false}},
      {"/broken", {503, "busy", {}, true, false}},
      {"/exact", {200, std::string(kCap, 'e'), {}, false, false}},
      {"/big", {200, std::string(kCap + 1, 'b'), {}, true, false}},
      {"/big-unannounced", {200, std::string(kCap + 1, 'u'), {}, false, false}},
      {"/moved", {302, "", {{"Location", "/page"}}, true, false}},
      {"/to-ftp", {302, "", {{"Location", "ftp://127.0.0.1:1/x"}}, true, false}},
      {"/to-file", {302, "", {{"Location", "file:///etc/hostname"}}, true, false}},
      {"/loop", {302, "", {{"Location", "/loop"}}, true, false}},
  };
  // Failures expect an empty text even when part of a body arrived, as for "/cut-short" and
  // "/big". "/exact" fills the limit to the last byte and must still succeed.
  const std::vector<HttpCase> cases = {
      {"/page", true, 200, page, ""},
      {"/bytes", true, 200, bytes, ""},
      {"/not-http", false, 0, "", "the reply is not HTTP"},
      {"/nothing", false, 0, "", "the server closed the connection without a reply"},
      {"/cut-short", false, 200, "", "the connection closed before the whole body came"},
      {"/missing", false, 404, "", "HTTP status 404"},
      {"/broken", false, 503, "", "HTTP status 503"},
      {"/exact", true, 200, std::string(kCap, 'e'), ""},
      {"/big", false, 200, "", "too large"},
      {"/big-unannounced", false, 200, "", "too large"},
      {"/moved", true, 200, page, ""},
      {"/to-ftp", false, 302, "", "redirected to \"ftp://127.0.0.1:1/x\", which is not http or https"},
      {"/to-file", false, 302, "", "redirected to \"file:///etc/hostname\", which is not http or https"},
      {"/loop", false, 302, "", "too many redirects (at most 5)"},
  };
  // The loop asks once plus five redirects; every other case once, the moved one twice.
  LoopbackHttpServer server(routes, static_cast<int>(cases.size()) + 1 + 5);

  // The 14 cases make 14 + 1 + 5 = 20 connections, the number the server was given. A new route
  // that redirects has to raise that sum.
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (const HttpCase& c : cases) requests.push_back(downloads_.get(server.url(c.path)));
  // No frame has run since the requests were made, so none may be done, however quickly the worker
  // was served.
  for (const auto& r : requests) EXPECT_FALSE(r->isDone()) << "results come on a later frame";
  ASSERT_TRUE(finish(requests));
  EXPECT_EQ(downloads_.inFlight(), 0u);

  // Requests were pushed in the order of the cases, so one index serves both lists.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const HttpCase& c = cases[i];
    const WebRequest& r = *requests[i];
    SCOPED_TRACE(c.path);
    EXPECT_EQ(r.succeeded(), c.succeeds) << r.error();
    EXPECT_EQ(r.status(), c.status);
    EXPECT_EQ(r.text(), c.text);
    if (!c.succeeds) {
      EXPECT_THAT(r.error(), HasSubstr(c.error));
      // The error names the address first asked for, also when the failure came after a redirect.
      EXPECT_THAT(r.error(), HasSubstr(server.url(c.path)));
    }
  }
  // Only counts are checked, not the order of arrival. "/page" is asked for directly and through
  // "/moved"; "/loop" once and then for each of its five allowed redirects. The local name hides
  // the helper asked() in this test.
  const auto asked = server.requestedPaths();
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "/page"), 2);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "/loop"), 6);
}

TEST_F(DeviceDownloadsTest, ServerThatNeverAnswersTimesOutAfterTheSetting) {
  DownloadSettings settings = directSettings();
  settings.timeoutSeconds = 0.5;
  // The shorter limit is in place before the request is made, which spares the test the default
  // ten seconds.
  ASSERT_TRUE(downloads_.setSettings(settings));
  LoopbackHttpServer server({{"/slow", {200, "", {}, true, true}}}, 1);

  auto request = downloads_.get(server.url("/slow"));

  ASSERT_TRUE(finish(request));
  EXPECT_THAT(request->error(), HasSubstr("timed out after 0.5 s"));
  EXPECT_THAT(request->text(), IsEmpty());
  EXPECT_THAT(log_.lines(), ::testing::Contains(HasSubstr("download failed: timed out")));
}

TEST_F(DeviceDownloadsTest, ClosedPortIsARefusedConnection) {
  // A port that was just bound and closed again has no listener.
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which asks the system to pick a free one; getsockname() then tells which
  // it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
  ::close(probe);

  auto request = downloads_.get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");

  ASSERT_TRUE(finish(request));
  EXPECT_THAT(request->error(), HasSubstr("connection refused"));
}

TEST_F(DeviceDownloadsTest, RefusedAddressesFailOnTheNextFrameWithoutATransfer) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ftp://127.0.0.1/page.txt", "scheme \"ftp\" is not allowed"},
      {"gopher://127.0.0.1/1", "scheme \"gopher\" is not allowed"},
      {"dict://127.0.0.1/d:word", "scheme \"dict\" is not allowed"},
      {"scp://127.0.0.1/etc/passwd", "scheme \"scp\" is not allowed"},
      {"http://127.0.0.1/a page", "a space at position 18"},
      {"", "the address is empty"},
      {"127.0.0.1/page", "has no scheme"},
      {"file:///etc/hostname", "scheme \"file\" is not allowed (only http, https)"},
  };
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (const auto& c : cases) requests.push_back(downloads_.get(c.first));
  for (const auto& r : requests) EXPECT_FALSE(r->isDone());

  // One frame is enough, with no waiting, because no transfer has to finish first.
  driver_.step();

  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].first);
    EXPECT_TRUE(requests[i]->isDone());
    EXPECT_THAT(requests[i]->error(), HasSubstr(cases[i].second));
    EXPECT_THAT(requests[i]->text(), IsEmpty());
  }
  EXPECT_EQ(downloads_.inFlight(), 0u);
}

// A file address would block the download thread on a FIFO for good, and shutdown with it.
TEST(DeviceDownloadsShutdownTest, AFileAddressIsRefusedEvenForAFifoAndShutdownDoesNotWait) {
  // The random part keeps runs that share the temporary directory from meeting at one path.
  const fs::path fifo = fs::temp_directory_path() / ("brekka-download-" + std::to_string(std::random_device()()));
  testing_support::putOddFile(fifo, testing_support::OddFile::Fifo);
  std::shared_ptr<WebRequest> request;
  // The driver lives inside the guarded function, so the module's shutdown is covered by the guard
  // as well as the request. The request is declared outside so that it can be examined afterwards.
  testing_support::withoutWaitingOn(fifo, [&] {
    FrameDriver driver;
    request = driver.engine().addSystem<Downloads>().get("file://" + fifo.string());
    driver.frames(2);
  });
  EXPECT_TRUE(request->isDone());
  EXPECT_THAT(request->error(), HasSubstr("scheme \"file\" is not allowed (only http, https)"));
  fs::remove(fifo);
}

TEST_F(DeviceDownloadsTest, CancellingOrDroppingARequestInFlightStopsItsTransfer) {
  // One server each: a server answers one connection at a time.
  LoopbackHttpServer first({{"/slow", {200, "", {}, true, true}}}, 1);
  LoopbackHttpServer second({{"/slow", {200, "", {}, true, true}}}, 1);
  auto cancelled = downloads_.get(first.url("/slow"));
  auto dropped = downloads_.get(second.url("/slow"));
  // Both servers must have read their request first; otherwise cancelling could come before there
  // is a connection to hang up.
  ASSERT_TRUE(driver_.until([&] { return asked(first) && asked(second); }, kFrameLimit));

  cancelled->cancel();
  dropped.reset();

  // cancel() takes effect at once, without a frame; the module's own count is checked after the
  // next one.
  EXPECT_TRUE(cancelled->isDone());
  EXPECT_THAT(cancelled->error(), HasSubstr("cancelled"));
  driver_.step();
  EXPECT_EQ(downloads_.inFlight(), 0u);
  // The 10 s timeout would close them too, but long after this guard.
  EXPECT_TRUE(first.waitForHangUps(1, std::chrono::seconds(5)));
  EXPECT_TRUE(second.waitForHangUps(1, std::chrono::seconds(5)));
  // A late result from the worker would arrive in these frames and must not replace the
  // "cancelled" error.
  driver_.frames(3);
  EXPECT_THAT(cancelled->error(), HasSubstr("cancelled"));
}

TEST(DeviceDownloadsShutdownTest, DestroyingTheModuleWithTransfersInFlightJoinsItsThread) {
  LoopbackHttpServer server({{"/slow", {200, "", {}, true, true}}}, 1);
  std::shared_ptr<WebRequest> request;
  {
    FrameDriver driver;
    DownloadSettings settings;
    settings.useSystemProxy = false;
    auto& downloads = driver.engine().addSystem<Downloads>(settings);
    request = downloads.get(server.url("/slow"));
    // The block's end destroys the engine, so the transfer has to be under way before then for the
    // join to be put to the test.
    ASSERT_TRUE(driver.until([&] { return asked(server); }, kFrameLimit));
  }
  // The request outlives its module; it simply never finishes, and the connection is let go.
  EXPECT_FALSE(request->isDone());
  EXPECT_TRUE(server.waitForHangUps(1, std::chrono::seconds(5)));
}

TEST_F(DeviceDownloadsTest, SettingsDefaultToTenSecondsAndOneMebibyteAndRefuseNonsense) {
  const DownloadSettings defaults;
  EXPECT_EQ(defaults.timeoutSeconds, 10.0);
  EXPECT_EQ(defaults.maxBodyBytes, kCap);
  EXPECT_GT(defaults.maxRedirects, 0);
  EXPECT_LE(defaults.maxRedirects, 10);

  // Four copies of good settings, each spoiled in one field, so each refusal can only come from
  // that field. Infinity is above zero and still refused.
  std::vector<DownloadSettings> bad(4, directSettings());
  bad[0].timeoutSeconds = 0.0;
  bad[1].timeoutSeconds = std::numeric_limits<double>::infinity();
  bad[2].maxBodyBytes = 0;
  bad[3].maxRedirects = -1;
  for (const DownloadSettings& settings : bad) {
    EXPECT_FALSE(downloads_.setSettings(settings));
    // A refused call changes nothing: the values in force remain those from before it.
    EXPECT_EQ(downloads_.settings().timeoutSeconds, 10.0);
    EXPECT_EQ(downloads_.settings().maxBodyBytes, kCap);
  }
  // Each refusal logs one line, so the first line belongs to bad[0], the zero timeout.
  EXPECT_EQ(log_.lines().size(), bad.size());
  EXPECT_THAT(log_.lines().front(), HasSubstr("timeoutSeconds must be a positive number"));
}

}  // namespace

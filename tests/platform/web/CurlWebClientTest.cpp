/*
 * Exchanges real HTTP requests between a CurlWebClient and a loopback server that share the test's
 * thread. Get starts a transfer, and the test then alternates between Poll and letting the server
 * answer, until Poll yields a response. Neither side may block, since the other could not move
 * meanwhile. Failures come back as text in the response's error.
 */
#include "platform/web/CurlWebClient.h"

#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "support/LoopbackServer.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

class CurlWebClientTest : public testing::Test {
protected:
    // libcurl reads no_proxy, so a proxy set up on the machine does not take the requests meant
    // for the loopback address.
    CurlWebClientTest() { setenv("no_proxy", "127.0.0.1", 1); }

    /// The server shares this thread, so a poll that waited for it could only time out.
    Engine::WebResponse Fetch(const std::string& address, std::optional<int> answer, float timeoutSeconds = 30) {
        const auto transfer = client.Get(address, timeoutSeconds);
        while (true) {
            if (auto response = transfer->Poll()) return *response;
            // With std::nullopt the server is left unserved, and the loop ends through a time-out
            // or an error of the client's own.
            if (answer) server.Serve(*answer);
            std::this_thread::sleep_for(1ms);
        }
    }

    CurlWebClient client;
    Testing::LoopbackServer server;
};

TEST_F(CurlWebClientTest, FollowsAServerThatStopsAndStarts) {
    EXPECT_THAT(Fetch(server.Address(), 200), testing::FieldsAre(200, ""));
    server.Stop();
    EXPECT_NE(Fetch(server.Address(), 200).error, "");
    server.Start();
    EXPECT_EQ(Fetch(server.Address(), 200).error, "");
}

TEST_F(CurlWebClientTest, ReportsErrorStatusesSilenceAndOtherProtocols) {
    EXPECT_THAT(Fetch(server.Address(), 503), testing::FieldsAre(503, testing::Ne("")));
    EXPECT_THAT(Fetch(server.Address(), std::nullopt, 0.05f).error, testing::HasSubstr("Timeout"));
    EXPECT_NE(Fetch("file:///dev/null", std::nullopt).error, "");
    EXPECT_NE(Fetch("", std::nullopt).error, "");
}

TEST_F(CurlWebClientTest, APollNeverWaitsForASilentServer) {
    const auto transfer = client.Get(server.Address(), 0.5f);
    std::optional<Engine::WebResponse> response;
    auto longest = 0ns;
    while (!response) {
        const auto start = std::chrono::steady_clock::now();
        response = transfer->Poll();
        // Keeps the longest single Poll, not their sum; the sleep below stays outside the measured
        // span.
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_THAT(response->error, testing::HasSubstr("Timeout"));
    EXPECT_LT(longest, 150ms) << "a frame would have waited this long";  // far below the time-out, on a busy machine
}

}  // namespace
}  // namespace Platform

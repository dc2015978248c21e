/*
 * Runs HttpRequest against a local server that lives as long as one test. The server's thread
 * answers while the test polls, and a promise holds the slow page back until TearDown. Failed
 * requests must end too, with no success and no text. The last test needs no server, because a
 * function in the program answers for the address.
 */
#include "engine/net/HttpRequest.h"

#include "engine/platform/OutsideCalls.h"

#include <future>
#include <gtest/gtest.h>
#include <httplib.h>

namespace engine {
namespace {

/// Waits for the request, for 10 s at most: a request that never ends fails the test instead of hanging it.
void Await(HttpRequest& request) {
    // A steady clock, so that a change of the system time neither stretches nor cuts the wait.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.IsDone() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // ASSERT_TRUE leaves only this function, so the caller still goes on to its own checks.
    ASSERT_TRUE(request.IsDone()) << "no end after 10 s";
}

class HttpRequestTest : public testing::Test {
protected:
    void SetUp() override {
        // Keeps a proxy set in the environment from getting between the test and the local server.
        setenv("no_proxy", "127.0.0.1", 1);
        using httplib::Request, httplib::Response;
        m_server.Get("/echo", [](const Request& in, Response& out) { out.body = in.get_param_value("text"); });
        m_server.Get("/escape", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
        // A shared future can be copied along with the handler and waited on by several requests
        // at once.
        m_server.Get("/slow", [over = m_testOver.get_future().share()](const Request&, Response&) { over.wait(); });
        // Binding comes before the thread starts, because the system picks the port and the
        // address must be known to the tests.
        m_root = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    void TearDown() override {
        // The slow handlers must be let go first: the server's thread finishes only when they
        // return, and join would otherwise wait forever.
        m_testOver.set_value();
        m_server.stop();
        m_thread.join();
    }

    std::string m_root;

private:
    httplib::Server m_server;
    std::promise<void> m_testOver;
    std::thread m_thread;
};

TEST_F(HttpRequestTest, FetchesText) {
    // Without escaping, the & would end the parameter and the server would echo only the part
    // before it.
    HttpRequest request(m_root + "/echo?text=" + EscapeQueryValue("三国 & co"));
    Await(request);
    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.Text(), "三国 & co");
}

TEST_F(HttpRequestTest, FailuresAreNeverSuccess) {
    // In order: an unknown page, a reply slower than 0.05 s, a body of five bytes with four
    // allowed, a redirect from http to a file, a file address itself, and an empty address.
    const std::pair<std::string, HttpLimits> cases[] = {{m_root + "/missing", {}},
                                                        {m_root + "/slow", {.seconds = 0.05f}},
                                                        {m_root + "/echo?text=12345", {.bytes = 4}},
                                                        {m_root + "/escape", {}},
                                                        {"file:///etc/passwd", {}},
                                                        {"", {}}};
    for (const auto& [address, limits] : cases) {
        HttpRequest request(address, limits);
        Await(request);
        EXPECT_FALSE(request.Succeeded()) << address;
        // No part of the body may show either, even where some bytes had arrived before the limit.
        EXPECT_EQ(request.Text(), "") << address;
    }
}

TEST_F(HttpRequestTest, PollingDoesNotBlockAndCancelEndsIt) {
    HttpRequest request(m_root + "/slow");
    // The page cannot answer before TearDown, so this does not depend on timing.
    EXPECT_FALSE(request.IsDone());
    request.Cancel();
    // Cancel leaves the request done at once, with no waiting in between.
    EXPECT_TRUE(request.IsDone());
    EXPECT_FALSE(request.Succeeded());
}

TEST(HttpStandIn, AnswersWithoutLeavingTheGame) {
    OutsideCalls::Recorded().Add([](const OutsideCall& call) { ADD_FAILURE() << call.ToJson(); });
    HttpRequest::AddStandIn("embedded:", [](const std::string&) { return "42"; });
    HttpRequest request("embedded:time");
    EXPECT_TRUE(request.Succeeded());
    EXPECT_EQ(request.Text(), "42");
}

} // namespace
} // namespace engine

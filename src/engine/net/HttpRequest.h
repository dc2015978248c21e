#pragma once

// One HTTP or HTTPS GET with a text answer. It never blocks: ask `IsDone` once a frame. Destroying it cancels it.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpLimits {
    float seconds = 10;          ///< real time for the whole request
    std::size_t bytes = 1 << 20; ///< a longer answer is a failure
};

class HttpRequest {
public:
    /// Certificates are checked. An empty address is never requested, and fails.
    explicit HttpRequest(const std::string& address, HttpLimits limits = {});
    ~HttpRequest();

    /// Moves the transfer on.
    bool IsDone();
    void Cancel();

    /// Whether it is done and the server answered with success.
    bool Succeeded() const { return m_done && m_error.empty(); }
    /// Empty unless it failed; a status of 400 or above is a failure too.
    const std::string& Error() const { return m_error; }
    int Status() const { return m_status; }
    const std::string& Text() const { return m_text; }

    /// From now on, requests for addresses that start with `prefix` stay inside the game and get that answer.
    static void AddStandIn(std::string prefix, std::function<std::string(const std::string& address)> answer);

private:
    struct Transfer;

    void Finish(std::string error);

    std::unique_ptr<Transfer> m_transfer;
    bool m_done = false;
    int m_status = 0;
    std::string m_text;
    std::string m_error;
};

/// Percent-encodes a value for the query of an address.
std::string EscapeQueryValue(const std::string& value);

} // namespace engine

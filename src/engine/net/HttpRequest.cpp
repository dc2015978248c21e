/*
 * Fetches one address with libcurl without blocking the caller. The constructor starts the
 * transfer, and it moves on only while `IsDone` is called, so the owner has to keep polling. Every
 * ending goes through `Finish`, which drops the transfer; an empty error means success.
 */
#include "engine/net/HttpRequest.h"

#include "engine/platform/OutsideCalls.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <map>

namespace engine {
namespace {

constexpr int kOk = 200;
constexpr int kFirstErrorStatus = 400;
constexpr long kMostRedirects = 5;

// Tried in sorted order, so of two prefixes that both match, the shorter wins: "ab" comes before
// "abc".
std::map<std::string, std::function<std::string(const std::string&)>> s_standIns;

} // namespace

struct HttpRequest::Transfer {
    Transfer(const std::string& address, HttpLimits limits) : room(limits.bytes) {
        // If one handle was made and the other was not, the throw still frees the first through
        // its pointer.
        if (!multi || !easy) throw std::runtime_error("cannot start an HTTP request");
        curl_easy_setopt(easy.get(), CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts out encrypted may not be redirected to plain HTTP.
        curl_easy_setopt(easy.get(), CURLOPT_REDIR_PROTOCOLS_STR,
                         address.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_MAXREDIRS, kMostRedirects);
        // To curl a timeout of 0 means no limit at all, so 0.0004 seconds, which would be cut to
        // 0, becomes 1 millisecond.
        curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.seconds * 1000)));
        curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up waits for a slow name look-up, and the frame with it.
        curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &Receive);
        // Curl keeps this address, so a `Transfer` must stay where it was made.
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi.get(), easy.get());
    }
    // Curl wants the request taken out of the multi handle before either is cleaned up.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl stop with `CURLE_WRITE_ERROR`, which `IsDone`
        // reports as an answer too long. With 10 bytes of room, a piece of 10 still fits and one
        // of 11 does not.
        if (count > transfer.room) return 0;
        transfer.room -= count;
        transfer.body.append(data, count);
        return count;
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::string body;
    std::size_t room; ///< bytes that may still come
};

HttpRequest::HttpRequest(const std::string& address, HttpLimits limits) {
    if (address.empty()) {
        Finish("no address");
        return;
    }
    for (const auto& [prefix, answer] : s_standIns) {
        if (!address.starts_with(prefix)) continue;
        m_status = kOk;
        m_text = answer(address);
        Finish({});
        return;
    }
    OutsideCalls::Record({"http", "GET", {address}});
    m_transfer = std::make_unique<Transfer>(address, limits);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() {
    // After `Finish` there is no transfer left to poll, so this test must come first.
    if (m_done) return true;
    int running = 0, queued = 0;
    if (const CURLMcode code = curl_multi_perform(m_transfer->multi.get(), &running); code != CURLM_OK) {
        Finish(curl_multi_strerror(code));
        return true;
    }
    const CURLMsg* message = curl_multi_info_read(m_transfer->multi.get(), &queued);
    // Curl posts a message only when the transfer has ended, well or badly.
    if (!message) return false;

    const CURLcode result = message->data.result;
    long status = 0;
    curl_easy_getinfo(m_transfer->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    m_status = static_cast<int>(status);
    if (result != CURLE_OK) {
        Finish(result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result));
    } else {
        // Moved out before `Finish` destroys the transfer. A status of 400 or above keeps its text
        // too, so a 404 has both a body and an error.
        m_text = std::move(m_transfer->body);
        Finish(m_status >= kFirstErrorStatus ? fmt::format("HTTP status {}", m_status) : "");
    }
    return true;
}

void HttpRequest::Cancel() {
    // A request that is already done keeps its result.
    if (!m_done) Finish("cancelled");
}

void HttpRequest::Finish(std::string error) {
    m_done = true;
    m_error = std::move(error);
    m_transfer.reset();
}

void HttpRequest::AddStandIn(std::string prefix, std::function<std::string(const std::string&)> answer) {
    s_standIns[std::move(prefix)] = std::move(answer);
}

std::string EscapeQueryValue(const std::string& value) {
    // Curl allocates the text, so `curl_free` must release it. "a b&c" becomes "a%20b%26c".
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), curl_free);
    return escaped ? escaped.get() : "";
}

} // namespace engine

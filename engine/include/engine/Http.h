// HTTP requests that run beside the game and answer on its thread.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpResponse {
    /// False for a broken transfer and for any status but 2xx.
    bool succeeded = false;
    long status = 0;
    /// Empty when the request had a sink.
    std::string body;
    std::string error;
    std::string tag;
    std::any userData;
};

struct HttpRequest {
    /// Only http and https are spoken.
    std::string url;
    /// With a body it is a POST.
    std::optional<std::string> body;
    std::vector<std::string> headers;
    /// Both come back in the response.
    std::string tag;
    std::any userData;
    /// Takes the body as it arrives, on the request's own thread; false ends the transfer as a failure.
    std::function<bool(std::string_view bytes)> sink;
    /// Called on the game's thread, in a later frame. Wrap it in `whileAlive` if its owner may die first.
    std::function<void(const HttpResponse&)> onDone;
};

class Http {
public:
    Http();
    ~Http();

    void send(HttpRequest request);

    /// Sends what is meant for `host` to this "address:port".
    void mapHost(const std::string& host, const std::string& endpoint);

    /// Requests whose callback has not run yet.
    size_t pending() const { return m_transfers.size(); }
    /// Those of them that are still being transferred.
    size_t running() const;
    /// Runs the callbacks of finished requests; the director does so every frame.
    void dispatch();
    /// Ends all requests without calling back.
    void cancelAll();

private:
    struct Transfer;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
    std::vector<std::pair<std::string, std::string>> m_hosts;
};

Http& http();

}  // namespace engine

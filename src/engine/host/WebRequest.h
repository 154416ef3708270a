#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Engine {

struct WebResponse {
    int status = 0;     ///< the HTTP status; 0 when no answer came
    std::string error;  ///< empty on success; a status of 400 or more is an error
};

/// A request under way. Destroying it abandons the request.
class WebTransfer {
public:
    virtual ~WebTransfer() = default;
    /// Does what can be done without waiting. Gives the response once there is one.
    virtual std::optional<WebResponse> Poll() = 0;
};

/// Reaches the network. This base has none: every request fails.
class WebClient {
public:
    virtual ~WebClient() = default;
    virtual std::unique_ptr<WebTransfer> Get(const std::string& address, float timeoutSeconds);
};

/// A plain GET request. It never blocks a frame, and it moves on as it is asked whether it is done:
///
///     WebRequest request(address);
///     while (!request.IsDone()) co_await NextFrame();
class WebRequest {
public:
    static constexpr float DefaultTimeoutSeconds = 10;

    explicit WebRequest(const std::string& address, float timeoutSeconds = DefaultTimeoutSeconds);

    bool IsDone();
    bool HasError() const { return !_response.error.empty(); }

private:
    std::unique_ptr<WebTransfer> _transfer;
    WebResponse _response;
};

}  // namespace Engine

#pragma once

#include "engine/host/WebRequest.h"

namespace Platform {

/// HTTP and HTTPS through libcurl's non-blocking interface. It must outlive its transfers.
class CurlWebClient : public Engine::WebClient {
public:
    CurlWebClient();
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;
    ~CurlWebClient() override;

    std::unique_ptr<Engine::WebTransfer> Get(const std::string& address, float timeoutSeconds) override;
};

}  // namespace Platform

/*
 * Carries a GET request forward by polling: the constructor gets a transfer from the launch's web
 * client, and `IsDone` polls it until a response arrives. Until then `HasError` is false, so ask
 * it only once the request is done.
 */
#include "engine/host/WebRequest.h"

#include "engine/host/HostServices.h"

namespace Engine {
namespace {

class OfflineTransfer : public WebTransfer {
public:
    std::optional<WebResponse> Poll() override { return WebResponse{.error = "There is no network"}; }
};

}  // namespace

std::unique_ptr<WebTransfer> WebClient::Get(const std::string&, float) {
    return std::make_unique<OfflineTransfer>();
}

WebRequest::WebRequest(const std::string& address, float timeoutSeconds)
    : _transfer(HostServices::Current().web->Get(address, timeoutSeconds)) {}

bool WebRequest::IsDone() {
    if (!_transfer) return true;
    const auto response = _transfer->Poll();
    if (!response) return false;
    _response = *response;
    // An empty pointer marks the request as done, so the transfer is not polled after its
    // response.
    _transfer.reset();
    return true;
}

}  // namespace Engine

#pragma once

#include "publisher/Services.h"
#include "publisher/local/LocalAds.h"
#include "publisher/local/LocalAnalytics.h"
#include "publisher/local/LocalStore.h"
#include "publisher/local/RemoteValues.h"

namespace Publisher {

struct LocalOptions {
    RemoteValues remote;
    Behaviour behaviour;
    std::filesystem::path saveFolder;             ///< where the analytics events go; empty for nowhere
    Engine::Callback<const std::string&> onCall;  ///< hears each call of the game as a line of JSON
};

/// The publisher's services, all on this machine. Make one after the `World` and before the first scene, and destroy
/// it before the `World`; it is the game's `Sdk()` meanwhile.
class LocalPublisher final : public Services {
public:
    explicit LocalPublisher(LocalOptions options = {});

    void SetBehaviour(const Behaviour& behaviour);

    /// Puts the text of that term before the player: a message of the host.
    void ShowNotice(std::string_view term);

    Ads& GetAds() override { return _ads; }
    Store& GetStore() override { return _store; }
    Analytics& GetAnalytics() override { return _analytics; }

    void NotifyGameInteractable() override;
    void ShowPrivacySettings() override;
    void ShowCohortDebugMenu() override;

private:
    void FillRemoteRecord(std::string_view typeName, const Engine::Value& record) override;

    Engine::Routine Initialize();
    Engine::Routine Show(const char* panel, std::string detail);

    RemoteValues _remote;
    Behaviour _behaviour;
    CallLog _calls;
    LocalAds _ads{_calls, _behaviour};
    LocalStore _store{_calls, _behaviour};
    LocalAnalytics _analytics;
    bool _isInitialized = false;
};

}  // namespace Publisher

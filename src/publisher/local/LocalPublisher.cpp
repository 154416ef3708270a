/*
 * Wires the local services together and starts them. The constructor ties the end of a game to the
 * ad pacing and starts Initialize, which announces the publisher and then the first video. Calls
 * from the game are logged, then handed to the remote values, the store or a panel, and panels
 * wait for the initialization.
 */
#include "publisher/local/LocalPublisher.h"

#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "publisher/local/StandInPanel.h"

namespace Publisher {

using namespace Engine;

LocalPublisher::LocalPublisher(LocalOptions options)
    : _remote(std::move(options.remote)),
      _behaviour(options.behaviour),
      _calls(std::move(options.onCall)),
      _analytics(_calls, options.saveFolder.empty() ? "" : options.saveFolder / "analytics.jsonl") {
    RegisterTypes<QuimblySettings, StandInPanel, StandInButton>();
    _analytics.onGameFinished = {&_ads, &LocalAds::CountFinishedGame};
    Routines::Start(this, Initialize());
}

void LocalPublisher::SetBehaviour(const Behaviour& behaviour) {
    // The ads and the store refer to _behaviour, so they see the new one at once. Only a change of
    // hasVideos has to be announced, and before the initialization Initialize does that.
    const bool hadVideos = std::exchange(_behaviour, behaviour).hasVideos;
    if (_isInitialized && hadVideos != behaviour.hasVideos) _ads.LoadVideo();
}

void LocalPublisher::ShowNotice(std::string_view term) {
    Routines::Start(this, Show("Publisher/Notice", Localization::Translate(term)));
}

void LocalPublisher::NotifyGameInteractable() {
    _calls.Record("NotifyGameInteractable");
    _remote.WarnOfUnusedRecords();
    // Until this call, transactions from earlier launches stay undelivered.
    _store.DeliverLeftovers();
}

void LocalPublisher::ShowPrivacySettings() {
    _calls.Record("ShowPrivacySettings");
    Routines::Start(this, Show("Publisher/Privacy", ""));
}

void LocalPublisher::ShowCohortDebugMenu() {
    _calls.Record("ShowCohortDebugMenu");
    Routines::Start(this, Show("Publisher/Cohorts", _remote.ToText()));
}

void LocalPublisher::FillRemoteRecord(std::string_view typeName, const Value& record) {
    _calls.Record("GetRemoteRecord", {{"type", std::string(typeName)}});
    _remote.Fill(typeName, record);
}

Routine LocalPublisher::Initialize() {
    // Begun in frame 0, this gives 1, and the wait ends in frame 2.
    const int64_t firstFrame = Time::Frame() + 1;
    while (Time::Frame() <= firstFrame) co_await NextFrame();

    _isInitialized = true;
    EventInitialized();
    _ads.LoadVideo();
}

Routine LocalPublisher::Show(const char* panel, std::string detail) {
    co_await Until([this] { return _isInitialized; });
    bool isConfirmed = false;
    co_await StandInPanel::Ask(panel, std::move(detail), isConfirmed);
}

}  // namespace Publisher

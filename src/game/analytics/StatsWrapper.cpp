/*
 * Passes named events to the registered adapters and holds them back until the adapters are ready.
 * The adapters, the queue and the ready flag live in one per-launch State, which the static
 * methods share with the instance. Once the instance exists, AwaitAdapters polls the adapters,
 * then opens the gate, replays the queue in order and raises EventReady. Spent and SetUserProperty
 * go past the queue and reach the adapters at once.
 */
#include "game/analytics/StatsWrapper.h"

#include "engine/core/Log.h"
#include "game/settings/LoadSettings.h"
#include "publisher/Services.h"

namespace Brackwater {
namespace {

constexpr std::string_view Tag = "[StatsWrapper]";

// Holds its own copies, because the caller's references may be gone by the time the queue is
// replayed.
struct PendingItem {
    std::string id;
    TrackProperties properties;
};

struct State {
    std::vector<std::unique_ptr<IAdapter>> adapters;
    std::vector<PendingItem> pending;
    bool isReady = false;
};

// Adapters opt in by interface: one that does not implement the requested interface is skipped,
// and one may implement several.
template <class Interface, class F>
void ForEachAdapter(F visit) {
    for (const auto& adapter : PerLaunch<State>().adapters) {
        if (auto* implementer = dynamic_cast<Interface*>(adapter.get())) visit(*implementer);
    }
}

/// False when the event has to wait.
bool Deliver(const std::string& id, const TrackProperties& properties) {
    if (!StatsWrapper::IsReady()) {
        PerLaunch<State>().pending.push_back({id, properties});
        return false;
    }
    ForEachAdapter<ITracker>([&](ITracker& tracker) { tracker.Track(id, properties); });
    return true;
}

void LogSent(const std::string& id, const TrackProperties& properties) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : properties) pairs.push_back(fmt::format("{}={}", name, value));
    if (!pairs.empty()) return A::Verbose(fmt::format("Sent <b>{}</b> ({})", id, fmt::join(pairs, ",")), Tag);

    A::Verbose(fmt::format("Sent <b>{}</b>.", id), Tag);
    // Walks IAdapter to have its Id, then skips those that are not trackers, so the lines name
    // just the adapters that Deliver reached.
    ForEachAdapter<IAdapter>([&](IAdapter& adapter) {
        if (!dynamic_cast<ITracker*>(&adapter)) return;
        A::Verbose(fmt::format("Sent {0} <b>{1}</b>.", EnumName(adapter.Id()), id), Tag);
    });
}

}  // namespace

void StatsWrapper::OnBecameInstance() {
    StartRoutine(AwaitAdapters());
    ForEachAdapter<IAdapter>([](IAdapter& adapter) { adapter.Initialize(); });
}

Routine StatsWrapper::AwaitAdapters() {
    State& state = PerLaunch<State>();
    // Goes by index and reads the size anew on each pass, since an adapter registered during a
    // wait may reallocate the vector.
    for (size_t i = 0; i < state.adapters.size(); ++i) {
        while (!state.adapters[i]->IsReady()) co_await NextFrame();
    }
    // Has to come before the replay: with the flag still false, Track would put each event back
    // into the queue.
    state.isReady = true;
    for (const PendingItem& item : std::exchange(state.pending, {})) Track(item.id, item.properties);
    EventReady();
}

void StatsWrapper::Register(std::unique_ptr<IAdapter> adapter) {
    PerLaunch<State>().adapters.push_back(std::move(adapter));
    Log::Info("[ADAPTER] ### Register");
}

IAdapter* StatsWrapper::GetAdapter(AdapterId id) {
    const auto& adapters = PerLaunch<State>().adapters;
    const auto found = std::ranges::find(adapters, id, &IAdapter::Id);
    return found != adapters.end() ? found->get() : nullptr;
}

bool StatsWrapper::IsReady() {
    return PerLaunch<State>().isReady;
}

const StatsSettings& StatsWrapper::Settings() {
    return LoadSettings<StatsSettings>(Tag);
}

void StatsWrapper::Track(Id id, const TrackProperties& properties) {
    if (Deliver(id.text, properties)) LogSent(id.text, properties);
}

// A queued event is replayed through Track, so it reaches the trackers later but not the
// publisher.
void StatsWrapper::TrackAll(Id id, const TrackProperties& properties) {
    if (!Deliver(id.text, properties)) return;
    Publisher::Sdk().GetAnalytics().TrackCustomEvent(id.text,
                                                     Publisher::EventProperties(properties.begin(), properties.end()));
}

void StatsWrapper::Spent(const std::string& itemName, int cost, const std::string& currency) {
    ForEachAdapter<ICurrencyTracker>([&](ICurrencyTracker& tracker) { tracker.Spent(itemName, cost, currency); });
    A::Verbose(fmt::format("Spent: {0} ({1}) on <b>{2}</b>.", cost, currency, itemName), Tag);
}

void StatsWrapper::SetUserProperty(const std::string& key, const std::string& value) {
    ForEachAdapter<IUserProperty>([&](IUserProperty& sink) { sink.SetUserProperty(key, value); });
    A::Verbose(fmt::format("SetUserProperty: `{}`=`{}`", key, value), Tag);
}

}  // namespace Brackwater

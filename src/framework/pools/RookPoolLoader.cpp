#include "framework/pools/RookPoolLoader.h"

#include "engine/assets/Resources.h"
#include "framework/log/A.h"
#include "framework/pools/RookPool.h"

namespace Rookery::inline Pools {

RookPoolLoading& RookPoolLoading::OnStart(Action callback) {
    _startCallback = std::move(callback);
    return *this;
}

RookPoolLoading& RookPoolLoading::OnComplete(Action callback) {
    _completeCallback = std::move(callback);
    return *this;
}

bool RookPoolLoading::Begin() {
    _items.clear();
    _current = 0;
    for (const RookPoolPreset* preset : pools) {
        if (preset) _items.insert(_items.end(), preset->items.begin(), preset->items.end());
    }
    if (_items.empty()) {
        ReportStart();
        Complete();
        return false;
    }
    RookPool::SetParent(&Object::Create("Pools"));
    _isStarted = true;
    return true;
}

void RookPoolLoading::ReportStart() {
    EventStart(*this);
    _startCallback.CallOnce();
}

void RookPoolLoading::LoadBatch() {
    const size_t end = std::min(_current + std::max(countPerStep, 1), _items.size());
    while (_current < end) RookPool::Add(_items[_current++]);
    EventProcess(*this, float(_current) / float(_items.size()));
    if (_current == _items.size()) Complete();
}

void RookPoolLoading::Complete() {
    _isStarted = false;
    EventComplete(*this);
    _completeCallback.CallOnce();
}

void RookPoolLoader::Start() {
    if (loadOnStart) StartLoading();
}

void RookPoolLoader::StartLoading() {
    if (IsStarted()) return;
    A::Assert(pools.empty(), "Nothing for pooling!");
    if (!Begin()) return;
    StopAllRoutines();  // A completion callback may start the next load from within the last one.
    StartRoutine(Load());
}

Routine RookPoolLoader::Load() {
    co_await NextFrame();
    ReportStart();
    while (IsStarted()) {
        LoadBatch();
        co_await NextFrame();
    }
}

RookPoolLoaderSystem& RookPoolLoaderSystem::AddPreset(std::string_view path) {
    RookPoolPreset* preset = Resources::Load<RookPoolPreset>(path);
    if (!A::Assert(!preset, fmt::format("Can't load `{}` pool asset!", path))) pools.emplace_back(preset);
    return *this;
}

void RookPoolLoaderSystem::StartLoading() {
    if (IsStarted()) return A::Editor::Warning("Already started!");
    A::Assert(pools.empty(), "Nothig for loading!");
    if (Begin()) ReportStart();
}

void RookPoolLoaderSystem::Execute() {
    if (IsStarted()) LoadBatch();
}

}  // namespace Rookery::inline Pools

#include "framework/pools/RookPool.h"

#include "engine/core/PerLaunch.h"
#include "framework/log/A.h"

namespace Rookery::inline Pools::RookPool {
namespace {

constexpr std::string_view Sender = "RookPool";

struct State {
    Ref<Object> parent;
    std::vector<std::unique_ptr<RookPoolContainer>> pools;
};

}  // namespace

void SetParent(Object* parent) {
    PerLaunch<State>().parent = parent;
}

void Add(const RookPoolItem& item) {
    if (!item.prefab) return A::Editor::Warning("Can't pool an item without a prefab.", Sender);
    State& state = PerLaunch<State>();
    state.pools.push_back(
        std::make_unique<RookPoolContainer>(item, &Object::Create(item.prefab->Name(), state.parent)));
}

const std::vector<std::unique_ptr<RookPoolContainer>>& Containers() {
    return PerLaunch<State>().pools;
}

RookPoolContainer* GetContainer(const RookEnum::Name& name) {
    const auto found = std::ranges::find(Containers(), name.text, &RookPoolContainer::Name);
    return found != Containers().end() ? found->get() : nullptr;
}

Object* Get(const RookEnum::Name& name, std::optional<Vec3> position, std::optional<Quat> rotation) {
    RookPoolContainer* container = GetContainer(name);
    if (!container) A::Editor::Warning(fmt::format("Can't find the `{}` in the pool!", name.text), Sender);
    const RookPoolable* poolable = container ? container->Get() : nullptr;
    if (!poolable) return nullptr;

    Object& object = poolable->GetObject();
    if (position) object.SetPosition(*position);
    if (rotation) object.SetRotation(*rotation);
    return &object;
}

std::vector<std::string> GetPoolNames() {
    std::vector<std::string> names;
    for (const auto& container : Containers()) names.push_back(container->Name());
    return names;
}

void DebugInfo() {
    for (const auto& pool : Containers()) {
        if (pool->GrowCount() == 0) continue;
        A::LogForce(fmt::format("Pool `{0}` grew by {1}", pool->Name(), pool->GrowCount()), Sender);
    }
}

}  // namespace Rookery::inline Pools::RookPool

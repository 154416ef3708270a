/*
 * Keeps each system in one list of all members and again in a list for every phase interface it
 * implements, so that a phase visits just the systems that take part. Both kinds of list are
 * sorted by rising priority and walked from the back. Changes made under a lock wait in a queue,
 * and the last unlock replays them through `Add` and `Remove`.
 */
#include "framework/core/RookScenario.h"

#include "engine/core/PerLaunch.h"

namespace Rookery::inline Core {
namespace {

struct Membership {
    int revision = 0;
};

template <class T>
void Enlist(WalkedList<RookPriorityPair<T>>& list, const std::shared_ptr<ISystem>& system, int priority) {
    // Null when the system does not implement this phase; it then stays out of the list.
    std::shared_ptr<T> member = std::dynamic_pointer_cast<T>(system);
    if (!member) return;
    // Goes behind its equals: with priorities -1, 0, 0, a new 0 lands at index 3, and the backward
    // walk reaches it first.
    const auto place = std::ranges::upper_bound(list.Entries(), priority, {}, &RookPriorityPair<T>::Priority);
    list.Insert(place - list.Entries().begin(), {std::move(member), priority});
}

template <class T>
void Delist(WalkedList<RookPriorityPair<T>>& list, ISystem& system) {
    // Null for a phase the system lacks, which matches nothing, since `Enlist` stores no null
    // entries.
    const T* member = dynamic_cast<T*>(&system);
    list.RemoveIf([member](const RookPriorityPair<T>& entry) { return entry.System.get() == member; });
}

}  // namespace

RookBaseScenario::RookBaseScenario(std::string name) : _name(std::move(name)) {}

RookBaseScenario::~RookBaseScenario() = default;

ISystem& RookBaseScenario::Add(std::shared_ptr<ISystem> system, int priority) {
    if (_changes.Defer(PendingChange::Add, {system, priority})) return *system;
    Enlist(_systems, system, priority);
    std::apply([&](auto&... phase) { (Enlist(phase, system, priority), ...); }, _phases);
    // Raised before `AddedToEngine`, so that a lookup made in there searches again and can find
    // the new system.
    ++PerLaunch<Membership>().revision;
    system->AddedToEngine();
    return *system;
}

// The parameter shares ownership, so the system outlives its removal from the lists and can still
// run `RemovedFromEngine`.
std::shared_ptr<ISystem> RookBaseScenario::Remove(std::shared_ptr<ISystem> system) {
    if (_changes.Defer(PendingChange::Remove, {system})) return system;
    Delist(_systems, *system);
    std::apply([&](auto&... phase) { (Delist(phase, *system), ...); }, _phases);
    ++PerLaunch<Membership>().revision;
    system->RemovedFromEngine();
    return system;
}

void RookBaseScenario::Unlock() {
    _changes.Unlock([this](const RookPriorityPair<ISystem>& entry) { Add(entry.System, entry.Priority); },
                    [this](const RookPriorityPair<ISystem>& entry) { Remove(entry.System); });
}

int RookBaseScenario::Revision() {
    return PerLaunch<Membership>().revision;
}

template <class Phase>
void RookBaseScenario::Run(void (Phase::*step)()) {
    // The step's interface selects the list. A system may add or remove others meanwhile, as the
    // walk adjusts its position on removals.
    std::get<List<Phase>>(_phases).Walk([step](const RookPriorityPair<Phase>& entry) { (*entry.System.*step)(); });
}

void RookBaseScenario::Initialize() {
    Run(&IInitializeSystem::Initialize);
}

void RookBaseScenario::Deinitialize() {
    Run(&IDeinitializeSystem::Deinitialize);
}

void RookBaseScenario::Execute() {
    // The flag is read once, before the walk: a system that disables the scenario here does not
    // keep the remaining ones from running this time.
    if (_enabled) Run(&IExecuteSystem::Execute);
}

void RookBaseScenario::ExecuteFixed() {
    if (_enabled) Run(&IExecuteFixedSystem::ExecuteFixed);
}

void RookBaseScenario::Cleanup() {
    if (_enabled) Run(&ICleanupSystem::Cleanup);
}

void RookBaseScenario::Disable() {
    Run(&IDisableSystem::Disable);
    _enabled = false;
}

void RookBaseScenario::Enable() {
    Run(&IEnableSystem::Enable);
    _enabled = true;
}

void RookBaseScenario::Reset() {
    Run(&IResetSystem::Reset);
}

}  // namespace Rookery::inline Core

#include "engine/core/ComponentSteps.h"

#include "engine/core/FetchAhead.h"
#include "engine/core/PerLaunch.h"

namespace Engine {

ComponentSteps& ComponentSteps::Instance() {
    return PerLaunch<ComponentSteps>();
}

void ComponentSteps::Add(Component& component) {
    if (component._isStarted) {
        Enlist(component);
    } else if (!std::exchange(component._isAwaitingStart, true)) {
        _awaitingStart.emplace_back(&component);
    }
}

void ComponentSteps::Enlist(Component& component) {
    for (size_t step = 0; step < StepCount; ++step) {
        if (!component._type->steps[step]) continue;
        component._stepPlaces[step] = int(_lists[step].components.size());
        _lists[step].components.push_back(&component);
    }
}

void ComponentSteps::Remove(Component& component) {
    for (size_t step = 0; step < StepCount; ++step) {
        const int place = std::exchange(component._stepPlaces[step], -1);
        if (place < 0) continue;
        _lists[step].components[place] = nullptr;
        ++_lists[step].gaps;
    }
}

void ComponentSteps::RunStarts() {
    for (size_t i = 0; i < _awaitingStart.size(); ++i) {
        Component* component = _awaitingStart[i];
        if (!component) continue;
        component->_isAwaitingStart = false;
        if (!component->_isRunning) continue;
        component->_isStarted = true;
        Enlist(*component);
        component->Start();
    }
    _awaitingStart.clear();
}

void ComponentSteps::Run(Step step) {
    static constexpr std::array Methods{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};

    CloseGaps(step);
    const auto& components = _lists[size_t(step)].components;

    // Those that join during the walk wait for the next one, so that none has two steps in a frame.
    WalkFetchingAhead(components, components.size(), [step](Component* component) {
        if (component) (component->*Methods[size_t(step)])();
    });
}

void ComponentSteps::CloseGaps(Step step) {
    // Closing them renumbers every component behind the first, which in a large battle would fetch them all in each
    // frame with a death. A walk skips a gap for next to nothing, so they wait until they are a quarter of the list.
    List& list = _lists[size_t(step)];
    if (list.gaps == 0 || list.gaps * 4 < list.components.size()) return;
    list.gaps = 0;

    const auto firstGap = size_t(std::ranges::find(list.components, nullptr) - list.components.begin());
    std::erase(list.components, nullptr);
    for (size_t i = firstGap; i < list.components.size(); ++i) list.components[i]->_stepPlaces[size_t(step)] = int(i);
}

}  // namespace Engine

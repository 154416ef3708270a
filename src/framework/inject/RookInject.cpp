/*
 * Keeps one reference to the container per launch, which the bootstrapper sets and the injecting
 * code reads.
 */
#include "framework/inject/RookInject.h"

#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"

namespace Rookery::inline Injection {

RookInjectContainer* RookInject::Container() {
    RookInjectContainer* container = PerLaunch<Ref<RookInjectContainer>>();
    if (!container) Log::Error("There is no injector: the bootstrapper has not been created yet.");
    return container;
}

void RookInject::SetInjector(RookInjectContainer* container) {
    PerLaunch<Ref<RookInjectContainer>>() = container;
}

void RookAbstractBootstrapper::OnCreate() {
    // Set before `Configure`, so that code run from there can already reach the container through
    // `RookInject`.
    RookInject::SetInjector(&_container);
    Configure(_container);
}

}  // namespace Rookery::inline Injection

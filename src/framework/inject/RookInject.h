#pragma once

#include "engine/core/Component.h"
#include "framework/inject/RookInjectContainer.h"

namespace Rookery::inline Injection {

/// The launch's container, which the bootstrapper sets up.
namespace RookInject {

/// Null, and logged, before there is one.
RookInjectContainer* Container();
/// The same object: the container also does the injecting.
inline RookInjectContainer* Injector() {
    return Container();
}
void SetInjector(RookInjectContainer* container);

/// Fills the `INJECT` members of a described component or system: `RookInject::Inject(this)`.
template <class T>
void Inject(T* object) {
    if (RookInjectContainer* container = Container()) container->Inject(*object);
}

template <std::derived_from<Component> T>
void InjectMono(T* component) {
    Inject(component);
}

}  // namespace RookInject

/// The component that makes the launch's container and registers its services. It must be created before all that
/// injects.
class RookAbstractBootstrapper : public Component {
public:
    void OnCreate() override;

    DESCRIBE(RookAbstractBootstrapper, Component)

protected:
    virtual void Configure(RookInjectContainer& container) = 0;

private:
    RookInjectContainer _container;
};

}  // namespace Rookery::inline Injection

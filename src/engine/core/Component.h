#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

/// A piece of behaviour or data on an object. A component type lists its fields with `DESCRIBE` and is registered by
/// its folder. Only a type that overrides a step is visited for that step.
class Component : public Referable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *_object; }
    const TypeInfo& GetType() const { return *_type; }
    Vec3 Position() const { return _object->Position(); }

    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Include include = Include::Active) const {
        return _object->GetComponentInChildren<T>(include);
    }
    template <class T>
    T* GetComponentInParent() const {
        return _object->GetComponentInParent<T>();
    }

    /// The component's own switch. A disabled component gets no steps, but its routines and tweens go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);

    /// Enabled and on an active object: between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Takes this component alone off its object, at the end of the frame.
    void DestroyComponent();

    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }
    void StopAllRoutines() { Routines::StopAll(this); }

    // Callbacks, called by the engine alone. In a new tree they run parents first, and an object's components in the
    // order of its template.

    /// Once, enabled or not, inside the call that creates or first activates the object; all the fields of the whole
    /// new tree are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, at the component's first frame and before its first step.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}

    /// At the end of the frame, if `OnCreate` has run; all that is destroyed with it can still be read. It does not run
    /// when the launch ends.
    virtual void OnDestroy() {}

    /// The object, or one above it, has got another parent.
    virtual void OnParentChanged() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    DESCRIBE(Component, void, FIELDS(enabled))

private:
    friend class ObjectStore;
    friend class ComponentSteps;

    Object* _object = nullptr;
    const TypeInfo* _type = nullptr;
    std::array<int, StepCount> _stepPlaces{-1, -1, -1};
    bool enabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isAwaitingStart = false;
    bool _isStarted = false;
};

}  // namespace Engine

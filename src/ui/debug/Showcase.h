#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/input/UISlider.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// Presents the animated model below it, turned by a slider. The escape key ends the program.
class Showcase : public Component {
public:
    Ref<Animator> animator;  // found at the start
    Ref<UISlider> rotator;
    Symbol lastPlayed;

    /// Fires a trigger, unless it is the one fired last.
    void PlayAnimation(Symbol idle);

    /// Sets a bool.
    void PlayLoop(Symbol loop);
    void StopLoops();

    void Start() override { animator = GetComponentInChildren<Animator>(); }
    void Update() override;

    DESCRIBE(Showcase, Component, FIELDS(animator, rotator, lastPlayed))
};

/// Makes the button on its object play something in a showcase. With neither name it stops the loops.
class ShowcaseButton : public Component {
public:
    Ref<Showcase> showcase;
    Symbol trigger;
    Symbol loop;

    void OnCreate() override;

    DESCRIBE(ShowcaseButton, Component, FIELDS(showcase, trigger, loop))

private:
    void ClickHandler();
};

}  // namespace Brackwater

/*
 * Declares the tabs' identifiers and the button that stands for one of them. The owner finds a
 * button by its target, pushes states into it and listens to its click event, which carries that
 * target back. Looks and offsets are described fields, while the lock is set at run time and also
 * governs the dot.
 */
#pragma once

#include "engine/ui/UISprite.h"
#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater {

// The controller accepts targets by the range from Missions to Shop, so a new tab that switches
// screens must lie between those two.
enum class NavBarTarget { Missions, Diorama, Lobby, Cards, Shop };
DESCRIBE_ENUM(NavBarTarget, Missions, Diorama, Lobby, Cards, Shop)

/// One tab. While it is locked, a tap shakes the lock and says at which level it opens.
class NavBarButton : public UIElement {
public:
    // Raised only while the tab is unlocked.
    Event<NavBarTarget> OnNavBarButtonClick;

    NavBarTarget Target() const { return _target; }

    void SetState(bool isSelected);

    /// An unlock level below 0 gives no tip.
    void SetLockedState(bool isLocked, int unlockLevel);

    /// A locked tab shows no dot.
    void SetToDoState(bool hasToDo) { _sprToDo->GetObject().SetActive(hasToDo && !_isLocked); }
    void SetTutorialState(bool isPointedAt) { _tutorialHand->SetActive(isPointedAt); }
    // Independent of the lock: a locked tab still takes touches, which its refusal needs.
    void SetInteractibleState(bool isInteractible) { _btn->SetTouchable(isInteractible); }
    void SetActiveState(bool isActive) { SetActive(isActive); }
    void ShakeIcon();

    void OnCreate() override;

    DESCRIBE(NavBarButton, UIElement,
             FIELDS(_btn, _sprBackground, _sprIcon, _sprLock, _sprToDo, _lblDescription, _tutorialHand, _target,
                    _iconInactiveScale, _iconActiveScale, _iconInactiveOffset, _iconActiveOffset, _labelInactiveColor,
                    _labelActiveColor),
             PROPERTIES(_isLocked))

private:
    void ClickHandler();
    void Rattle(UISprite& sprite);

    Ref<UIButtonTrigger> _btn;
    Ref<UISprite> _sprBackground;
    Ref<UISprite> _sprIcon;
    Ref<UISprite> _sprLock;
    Ref<UISprite> _sprToDo;
    Ref<UILabel> _lblDescription;
    Ref<Object> _tutorialHand;
    NavBarTarget _target = NavBarTarget::Lobby;
    float _iconInactiveScale = 1;
    float _iconActiveScale = 1.125f;
    // Local heights of the icon; selecting the tab moves it from 30 to 45.
    float _iconInactiveOffset = 30;
    float _iconActiveOffset = 45;
    Color _labelInactiveColor;
    Color _labelActiveColor;

    bool _isLocked = false;
    int _unlockLevel = -1;
};

}  // namespace Brackwater

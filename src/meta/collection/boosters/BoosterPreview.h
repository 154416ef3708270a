#pragma once

#include "meta/collection/boosters/BoosterContainer.h"
#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater {

/// The first step of an opening: the closed pack, its name, and the button that cracks it.
class BoosterPreview : public BoosterPage {
public:
    void Show(const BaseBooster& booster);
    void Hide() override;

    BoosterPreview& OnBoosterShowed(Action callback);
    BoosterPreview& OnBoosterCracked(Action callback);

    void OnCreate() override { _btnOpen->EventClick.Add(this, &BoosterPreview::OpenHandler); }

    DESCRIBE(BoosterPreview, BoosterPage, FIELDS(_boosterContainer, _btnOpen, _lblBoosterName, _surroundings))

private:
    void OpenHandler();

    Ref<BoosterContainer> _boosterContainer;
    Ref<UIButtonTrigger> _btnOpen;
    Ref<UILabel> _lblBoosterName;
    Ref<Object> _surroundings;  // all but the pack; it makes way for the first card while the halves still fly
};

}  // namespace Brackwater

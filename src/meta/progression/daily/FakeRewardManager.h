#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "framework/Namespaces.h"
#include "publisher/SceneSingleton.h"

namespace Brackwater {

/// Pops its object in whenever that is switched on, and out on demand.
class EntryScaleOutback : public Component {
public:
    float Delay = 0.1f;
    bool PlayOnEnable = false;

    void Hide(Action onComplete);

    void OnEnable() override;

    DESCRIBE(EntryScaleOutback, Component, FIELDS(Delay, PlayOnEnable))

private:
    TweenSlot _tween;
};

/// The show of collecting a daily reward: coins that fly to a stand-in for the coin bar, and a token that flies into a
/// drawer of free offers. It grants nothing.
class FakeRewardManager : public Publisher::SceneSingleton<FakeRewardManager> {
public:
    /// The position is in UI space.
    void SpawnCoins(Vec2 spawnPosition, int reward, Action callback);
    void SpawnFreeRv(Action callback);

    void OnCreate() override;

    DESCRIBE(FakeRewardManager, Component,
             FIELDS(_coinObject, _canvasObject, _cashBar, _cashBarText, _freeRvObject, _freeRvDrawer, _freeRvParticles,
                    _freeRvScale))

private:
    Object& MakeCoin();
    Object& TakeCoin();
    Tween FlyCoin(Vec3 start, int worth);
    void ShowCash(int coins);
    void ShowTokenArrived(bool hasArrived);
    void CloseDrawer();

    Ref<Object> _coinObject;
    Ref<Object> _canvasObject;
    Ref<Object> _cashBar;
    Ref<UILabel> _cashBarText;
    Ref<Object> _freeRvObject;
    Ref<Object> _freeRvDrawer;
    std::vector<Ref<Object>> _freeRvParticles;
    std::vector<Ref<EntryScaleOutback>> _freeRvScale;
    std::vector<Ref<Object>> _coinsPool;
    TweenSlot _cashbarBumpSequence;
    int _shownCash = 0;
};

}  // namespace Brackwater

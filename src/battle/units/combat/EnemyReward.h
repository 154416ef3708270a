#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// Pays the player coins for the death of its unit. They are stored with the next save of the record.
class EnemyReward : public Component {
public:
    /// In place of what the income upgrade gives.
    void SetReward(int coins) { _reward = coins; }

    /// Pays it.
    void GetReward();

    void OnCreate() override;
    void Start() override;

    DESCRIBE(EnemyReward, Component, PROPERTIES(_reward))

private:
    int _reward = 0;
};

}  // namespace Brackwater

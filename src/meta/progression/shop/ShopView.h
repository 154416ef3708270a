#pragma once

#include <vector>

#include "engine/ui/layout/UILayout.h"
#include "engine/ui/layout/UIScrollView.h"
#include "meta/progression/shop/ShopButton.h"
#include "ui/kit/pattern/FadingView.h"

namespace Brackwater {

/// Chooses between what the shop holds when the game has gems, and what it holds when it has none.
class ShopGemCurrencySwitcher : public Component {
public:
    void Switch(bool hasGems) const;

    DESCRIBE(ShopGemCurrencySwitcher, Component, FIELDS(_remotelyEnabled, _remotelyDisabled))

private:
    std::vector<Ref<Object>> _remotelyEnabled;
    std::vector<Ref<Object>> _remotelyDisabled;
};

/// The shop's shelves: a scrolling table of grids of items, each under a header.
class ShopView : public FadingView {
public:
    Event<ShopButton&> OnShopButtonClick;

    Ref<UIScrollView> scrollView;
    Ref<UITable> table;
    std::vector<Ref<UIGrid>> grids;
    std::vector<Ref<Object>> headers;  // one for each grid
    Ref<UIGrid> boostersGrid;

    const std::vector<Ref<ShopButton>>& Buttons() const { return _buttons; }
    ShopGemCurrencySwitcher* GetShopGemCurrencySwitcher() const { return _shopGemCurrencySwitcher; }

    /// Decides which items are on sale to a player at that shown level, and lays them out.
    void InitializeButtons(bool isInAppEnabled, int level);

    /// Shows what the player's tickets and gems can pay for.
    void UpdatePayments();
    void SetButtonsInteractible(bool isInteractible);

    void OnCreate() override;

    DESCRIBE(ShopView, FadingView,
             FIELDS(scrollView, table, grids, headers, boostersGrid, _buttons, _shopGemCurrencySwitcher))

private:
    void LayOutShelves();

    std::vector<Ref<ShopButton>> _buttons;
    Ref<ShopGemCurrencySwitcher> _shopGemCurrencySwitcher;  // optional
};

}  // namespace Brackwater

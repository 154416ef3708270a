#pragma once

#include "engine/ui/UIWidget.h"
#include "meta/progression/offers/OfferPack.h"

namespace Brackwater {

/// A pack's slot in the nav bar's banner.
class NavBarOfferContainer : public Component {
public:
    UIWidget& Widget() const { return *_widget; }
    const OfferPack& GetOfferPack() const { return *_offerPack; }

    /// How far the slot slides.
    float Width() const { return _widget->Width(); }

    DESCRIBE(NavBarOfferContainer, Component, FIELDS(_widget, _offerPack))

private:
    Ref<UIWidget> _widget;
    Ref<OfferPack> _offerPack;
};

}  // namespace Brackwater

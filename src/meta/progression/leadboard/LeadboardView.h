#pragma once

#include "meta/progression/leadboard/LeadboardList.h"
#include "ui/kit/pattern/PopupView.h"

namespace Brackwater {

enum class LanguageFlag {
    English,
    Russian,
    Spanish,
    German,
    French,
    Turkish,
    Portuguese,
    ChineseSimp,
    Japanese,
    Korean,
    Indonesian,
    Arabic
};
DESCRIBE_ENUM(LanguageFlag, English, Russian, Spanish, German, French, Turkish, Portuguese, ChineseSimp, Japanese,
              Korean, Indonesian, Arabic)

/// The leaderboard's popup, and the flags that its entries fly.
class LeadboardView : public PopupView {
public:
    struct FlagItem {
        LanguageFlag language = LanguageFlag::English;
        std::string spriteName;

        DESCRIBE(FlagItem, void, FIELDS(language, spriteName))
    };

    Event<> EventNext;

    Ref<LeadboardList> list;
    std::vector<FlagItem> availableFlags;
    Ref<UIButtonTrigger> btnNext;

    void Show() override;
    void ShowNextButton(bool state) { btnNext->Fade(state); }

    // Both give a sprite's name, or the empty text when there are no flags.
    std::string GetRandomFlag() const;
    /// The flag for the device's language.
    std::string GetLocationFlag() const;

    void OnCreate() override;

    DESCRIBE(LeadboardView, PopupView, FIELDS(list, availableFlags, btnNext))
};

}  // namespace Brackwater

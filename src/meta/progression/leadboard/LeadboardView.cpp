/*
 * Forwards the popup's next button, hides it on each showing, and picks flag sprites at random or
 * by the device's language.
 */
#include "meta/progression/leadboard/LeadboardView.h"

#include "engine/host/Application.h"
#include "framework/utils/RookRandom.h"

namespace Brackwater {
namespace {

LanguageFlag DeviceLanguage() {
    const std::string name = Application::SystemLanguage();
    // Covers every language name that begins this way, as none of them need equal the enumerator
    // ChineseSimp.
    if (name.starts_with("Chinese")) return LanguageFlag::ChineseSimp;
    return ParseEnum<LanguageFlag>(name).value_or(LanguageFlag::English);
}

}  // namespace

void LeadboardView::OnCreate() {
    PopupView::OnCreate();
    Forward(*btnNext, EventNext);
}

void LeadboardView::Show() {
    PopupView::Show();
    btnNext->SetVisible(false);
}

std::string LeadboardView::GetRandomFlag() const {
    if (availableFlags.empty()) return {};
    return availableFlags[RookRandom::Range(0, int(availableFlags.size()) - 1)].spriteName;
}

std::string LeadboardView::GetLocationFlag() const {
    if (availableFlags.empty()) return {};
    const auto own = std::ranges::find(availableFlags, DeviceLanguage(), &FlagItem::language);
    // Without an entry for the language, the first flag in the list stands in.
    return (own != availableFlags.end() ? *own : availableFlags.front()).spriteName;
}

}  // namespace Brackwater

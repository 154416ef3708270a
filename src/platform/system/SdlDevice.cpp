/*
 * Reports the user's language and plays short rumbles through SDL. The language is read afresh at
 * each call, while the first vibration starts SDL's haptic subsystem and keeps one opened device
 * for the later ones. Without such a device a vibration does nothing.
 */
#include "platform/system/SdlDevice.h"

#include <map>
#include <memory>
#include <string_view>

#include <SDL.h>

namespace Platform {
namespace {

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

Rumble RumbleOf(Engine::HapticPreset preset) {
    return preset == Engine::HapticPreset::RigidImpact ? Rumble{1, 20} : Rumble{0.6f, 40};
}

std::string LanguageName(std::string_view code, std::string_view country) {
    static const std::map<std::string_view, const char*> Names = {
        {"ar", "Arabic"},     {"de", "German"},     {"en", "English"},  {"es", "Spanish"}, {"fr", "French"},
        {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},  {"nl", "Dutch"},
        {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},  {"tr", "Turkish"},
    };
    // Chinese needs the country too: TW and HK give ChineseTraditional, while any other country,
    // or none, gives ChineseSimplified.
    if (code == "zh") return country == "TW" || country == "HK" ? "ChineseTraditional" : "ChineseSimplified";
    const auto found = Names.find(code);
    return found == Names.end() ? "Unknown" : found->second;
}

}  // namespace

SdlDevice::~SdlDevice() {
    // The device has to be closed while its subsystem is still running.
    if (_haptic) SDL_HapticClose(_haptic);
    if (_hasSearched) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

std::string SdlDevice::SystemLanguage() const {
    // SDL returns the list as one block, so a single SDL_free releases it all. Only the first
    // entry, the most preferred, is read.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return Device::SystemLanguage();
    return LanguageName(locale->language, locale->country ? locale->country : "");
}

void SdlDevice::Vibrate(Engine::HapticPreset preset) {
    if (!_hasSearched) FindHaptic();
    const Rumble rumble = RumbleOf(preset);
    if (_haptic) SDL_HapticRumblePlay(_haptic, rumble.strength, rumble.milliseconds);
}

void SdlDevice::FindHaptic() {
    // Set before anything can fail, so a machine without haptics is searched once and not at every
    // vibration.
    _hasSearched = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int index = 0; index < SDL_NumHaptics() && !_haptic; ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (haptic && SDL_HapticRumbleInit(haptic) == 0) {
            _haptic = haptic;
        } else if (haptic) {
            SDL_HapticClose(haptic);
        }
    }
}

}  // namespace Platform

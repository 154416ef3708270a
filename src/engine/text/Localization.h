#pragma once

#include <string>
#include <string_view>

/// The game's texts by term. Every file in Texts/en is a JSON object of terms and texts, and all are merged.
namespace Engine::Localization {

/// A missing term is reported, once, and stands for itself.
const std::string& Translate(std::string_view term);

bool HasTerm(std::string_view term);

}  // namespace Engine::Localization

#include "framework/prefs/RookPlayerPrefs.h"

#include "engine/host/StoredSettings.h"
#include "framework/utils/RookEnum.h"
#include "framework/utils/TextForms.h"

namespace Rookery::inline Prefs::RookPlayerPrefs {
namespace {

std::string_view KeyOf(const MemberInfo& member) {
    return member.key.empty() ? member.name : member.key;
}

/// Nothing for a field that is not stored as a text.
std::optional<std::string> ToStoredText(const Value& field) {
    if (const auto* text = field.As<std::string>()) return *text;
    if (const auto* number = field.As<int64_t>()) return std::to_string(*number);
    if (const auto* vector = field.As<Vec2>()) return Vec2ToStr(*vector);
    if (const auto* vector = field.As<Vec3>()) return Vec3ToStr(*vector);
    if (const auto* rotation = field.As<Quat>()) return QuatToStr(*rotation);
    if (const auto* color = field.As<Color>()) return ColorToStr(*color);
    if (const auto* list = field.As<std::vector<int>>()) return fmt::format("{}", fmt::join(*list, " "));
    if (const auto* list = field.As<std::vector<float>>()) {
        std::vector<std::string> parts(list->size());
        std::ranges::transform(*list, parts.begin(), FloatToStr);
        return fmt::format("{}", fmt::join(parts, " "));
    }
    if (field.Kind() != ValueKind::Enum) return std::nullopt;
    return RookEnum::NameOf(field.Type().enumerators, field.Type().getEnum(field.Data()));
}

template <class T, class Parse>
void ReadList(std::vector<T>& list, std::string_view text, Parse parse) {
    list.clear();
    if (text.empty()) return;
    for (const std::string& part : Split(text, ' ')) list.push_back(parse(part));
}

void FromStoredText(const Value& field, const std::string& stored) {
    if (auto* text = field.As<std::string>()) *text = stored;
    if (auto* number = field.As<int64_t>()) *number = TryParseLong(stored).value_or(0);
    if (auto* vector = field.As<Vec2>()) *vector = StrToVec2(stored);
    if (auto* vector = field.As<Vec3>()) *vector = StrToVec3(stored);
    if (auto* rotation = field.As<Quat>()) *rotation = StrToQuat(stored);
    if (auto* color = field.As<Color>()) *color = StrToColor(stored).value_or(*color);
    if (auto* list = field.As<std::vector<float>>()) ReadList(*list, stored, ParseFloat);
    if (auto* list = field.As<std::vector<int>>()) {
        ReadList(*list, stored, [](std::string_view part) { return TryParseInt(part).value_or(0); });
    }
    if (field.Kind() != ValueKind::Enum) return;
    if (const auto value = RookEnum::ValueOf(field.Type().enumerators, stored))
        field.Type().setEnum(field.Data(), *value);
}

void Write(const MemberInfo& member, const Value& field) {
    const std::string_view key = KeyOf(member);
    if (const auto* number = field.As<int>()) {
        StoredSettings::SetInt(key, *number);
    } else if (const auto* real = field.As<float>()) {
        StoredSettings::SetFloat(key, *real);
    } else if (const auto* flag = field.As<bool>()) {
        StoredSettings::SetInt(key, *flag ? 1 : 0);
    } else if (std::optional<std::string> text = ToStoredText(field)) {
        StoredSettings::SetString(key, std::move(*text));
    }
}

void Read(const MemberInfo& member, const Value& field) {
    const std::string_view key = KeyOf(member);
    if (!StoredSettings::HasKey(key)) return;
    if (auto* number = field.As<int>()) {
        *number = StoredSettings::GetInt(key, *number);
    } else if (auto* real = field.As<float>()) {
        *real = StoredSettings::GetFloat(key, *real);
    } else if (auto* flag = field.As<bool>()) {
        *flag = StoredSettings::GetInt(key, *flag ? 1 : 0) > 0;
    } else if (const std::optional<std::string> present = ToStoredText(field)) {
        FromStoredText(field, StoredSettings::GetString(key, *present));
    }
}

}  // namespace

void SerializeFields(const Value& record) {
    record.ForEachMember(MemberKind::Field, Write);
}

void DeserializeFields(const Value& record) {
    record.ForEachMember(MemberKind::Field, Read);
}

}  // namespace Rookery::inline Prefs::RookPlayerPrefs

#include "framework/json/RookJSONItem.h"

#include <fstream>
#include <sstream>

#include "framework/json/RookJSONBinary.h"
#include "framework/json/RookJSONNodes.h"
#include "framework/utils/TextForms.h"

namespace Rookery::inline JsonTree {
namespace {

constexpr std::string_view FalseText = "False";
constexpr std::string_view TrueText = "True";

void WriteFile(const std::filesystem::path& path, std::string_view content) {
    std::error_code ignored;  // A folder that cannot be made shows as a failed write.
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    if (!(file << content << std::flush)) throw RookJSONError(fmt::format("RookJSON: Can't write {}.", path.string()));
}

std::string BytesOf(const RookJSONItem& item) {
    std::string bytes;
    item.Serialize(bytes);
    return bytes;
}

}  // namespace

RookJSONItem* RookJSONItem::Add(std::string_view, RookJSONPtr) {
    return nullptr;
}

RookJSONItem* RookJSONItem::Set(int, RookJSONPtr) {
    return nullptr;
}

RookJSONPtr RookJSONItem::Remove(int) {
    return nullptr;
}

RookJSONPtr RookJSONItem::Remove(std::string_view key) {
    RookJSONItem* child = Find(key);
    return child ? Remove(*child) : nullptr;
}

RookJSONPtr RookJSONItem::Remove(const RookJSONItem& item) {
    return Remove(static_cast<int>(std::ranges::find(Children(), &item, &RookJSONPtr::get) - begin()));
}

RookJSONItem* RookJSONItem::Find(std::string_view) const {
    return nullptr;
}

RookJSONItem* RookJSONItem::Find(int index) const {
    return index >= 0 && index < NumChildren() ? Children()[index].get() : nullptr;
}

RookJSONItem& RookJSONItem::operator[](std::string_view key) {
    RookJSONItem* child = Find(key);
    return child ? *child : Placeholder(std::string(key));
}

RookJSONItem& RookJSONItem::operator[](int index) {
    RookJSONItem* child = Find(index);
    return child ? *child : Placeholder(index);
}

RookJSONItem& RookJSONItem::Placeholder(const Slot& slot) {
    RookJSONPtr& placeholder = _placeholders[slot];
    if (!placeholder) placeholder = std::make_unique<RookJSONFactory>(*this, slot);
    return *placeholder;
}

RookJSONItem& RookJSONItem::Query(std::string_view path) {
    RookJSONItem* node = this;
    for (const std::string& step : Split(path, '.')) {
        const std::optional<int> index = TryParseInt(step);
        node = index ? &(*node)[*index] : &(*node)[step];
    }
    return *node;
}

bool RookJSONItem::QueryCheck(std::string_view path) const {
    const RookJSONItem* node = this;
    for (const std::string& step : Split(path, '.')) {
        const std::optional<int> index = TryParseInt(step);
        node = index ? node->Find(*index) : node->Find(step);
        if (!node) return false;
    }
    return true;
}

const std::vector<RookJSONPtr>& RookJSONItem::Children() const {
    static const std::vector<RookJSONPtr> None;
    return None;
}

std::string RookJSONItem::Read(std::string_view) {
    return {};
}

void RookJSONItem::SetValue(std::string) {}

int RookJSONItem::AsInt() {
    return TryParseInt(Read("0")).value_or(0);
}

float RookJSONItem::AsFloat() {
    return ParseFloat(Read("0"));
}

double RookJSONItem::AsDouble() {
    return ParseDouble(Read("0"));
}

bool RookJSONItem::AsBool() {
    const std::string text = Read(FalseText);
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(Trim(text), TrueText, {}, lower, lower);
}

Vec2 RookJSONItem::AsVector2() {
    return StrToVec2(Value());
}

Vec3 RookJSONItem::AsVector3() {
    return StrToVec3(Value());
}

Quat RookJSONItem::AsQuaternion() {
    return StrToQuat(Value());
}

Color RookJSONItem::AsColor() {
    return StrToColor(Value()).value_or(Color{0, 0, 0, 1});
}

void RookJSONItem::SetAsInt(int value) {
    SetValue(std::to_string(value));
}

void RookJSONItem::SetAsFloat(float value) {
    SetValue(FloatToStr(value));
}

void RookJSONItem::SetAsDouble(double value) {
    SetValue(DoubleToStr(value));
}

void RookJSONItem::SetAsBool(bool value) {
    SetValue(std::string(value ? TrueText : FalseText));
}

void RookJSONItem::SetAsVector2(Vec2 value) {
    SetValue(Vec2ToStr(value));
}

void RookJSONItem::SetAsVector3(Vec3 value) {
    SetValue(Vec3ToStr(value));
}

void RookJSONItem::SetAsQuaternion(Quat value) {
    SetValue(QuatToStr(value));
}

void RookJSONItem::SetAsColor(Color value) {
    SetValue(ColorToStr(value));
}

std::string RookJSONItem::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '"': escaped += "\\\""; break;
            case '\b': escaped += "\\b"; break;
            case '\t': escaped += "\\t"; break;
            case '\n': escaped += "\\n"; break;
            case '\f': escaped += "\\f"; break;
            case '\r': escaped += "\\r"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

void RookJSONItem::SaveToStream(std::ostream& stream) const {
    stream << BytesOf(*this);
}

std::string RookJSONItem::SaveToBase64() const {
    return JsonBinary::ToBase64(BytesOf(*this));
}

void RookJSONItem::SaveToFileAsText(const std::filesystem::path& path) const {
    WriteFile(path, ToString());
}

void RookJSONItem::SaveToFileAsStream(const std::filesystem::path& path) const {
    WriteFile(path, BytesOf(*this));
}

RookJSONPtr RookJSONItem::LoadFromStream(std::istream& stream) {
    return JsonBinary::ReadNode(stream);
}

RookJSONPtr RookJSONItem::LoadFromBase64(std::string_view text) {
    std::istringstream stream(JsonBinary::FromBase64(text));
    return LoadFromStream(stream);
}

}  // namespace Rookery::inline JsonTree

#include "framework/json/RookJSONNodes.h"

#include "framework/json/RookJSONBinary.h"
#include "framework/utils/TextForms.h"

namespace Rookery::inline JsonTree {
namespace {

/// The text's value, when that is written back as the same text: "7", but not "007".
std::optional<int> ExactInt(const std::string& text) {
    const std::optional<int> value = TryParseInt(text);
    return value && std::to_string(*value) == text ? value : std::nullopt;
}

std::string Quoted(std::string_view text) {
    return fmt::format("\"{}\"", RookJSONItem::Escape(text));
}

}  // namespace

RookJSONPtr RookJSONContainer::Remove(int index) {
    if (!Find(index)) return nullptr;
    RookJSONPtr removed = std::move(_children[index]);
    _children.erase(_children.begin() + index);
    return removed;
}

RookJSONItem* RookJSONArray::Add(std::string_view, RookJSONPtr item) {
    return _children.emplace_back(std::move(item)).get();
}

RookJSONItem* RookJSONArray::Set(int index, RookJSONPtr item) {
    return Find(index) ? (_children[index] = std::move(item)).get() : Add(std::move(item));
}

std::string RookJSONArray::ToString() const {
    std::vector<std::string> texts;
    for (const RookJSONPtr& child : _children) texts.push_back(child->ToString());
    return fmt::format("[ {} ]", fmt::join(texts, ", "));
}

void RookJSONArray::Serialize(std::string& bytes) const {
    JsonBinary::Write(bytes, RookJSONBinaryTag::Array, NumChildren());
    for (const RookJSONPtr& child : _children) child->Serialize(bytes);
}

RookJSONItem* RookJSONObject::Add(std::string_view key, RookJSONPtr item) {
    SetKey(*item, key);
    const auto taken = std::ranges::find(_children, key, &RookJSONItem::Key);
    return (taken == _children.end() ? _children.emplace_back(std::move(item)) : *taken = std::move(item)).get();
}

RookJSONItem* RookJSONObject::Set(int index, RookJSONPtr item) {
    const RookJSONItem* member = Find(index);
    return member ? Add(member->Key(), std::move(item)) : nullptr;
}

RookJSONItem* RookJSONObject::Find(std::string_view key) const {
    const auto member = std::ranges::find(_children, key, &RookJSONItem::Key);
    return member == _children.end() ? nullptr : member->get();
}

std::string RookJSONObject::ToString() const {
    std::vector<std::string> entries;
    for (const RookJSONPtr& child : _children) entries.push_back(Quoted(child->Key()) + ": " + child->ToString());
    return fmt::format("{{ {} }}", fmt::join(entries, ", "));
}

void RookJSONObject::Serialize(std::string& bytes) const {
    JsonBinary::Write(bytes, RookJSONBinaryTag::Object, NumChildren());
    for (const RookJSONPtr& child : _children) {
        JsonBinary::WriteText(bytes, child->Key());
        child->Serialize(bytes);
    }
}

std::string RookJSONData::ToString() const {
    return ExactInt(_value) ? _value : Quoted(_value);
}

void RookJSONData::Serialize(std::string& bytes) const {
    // The first type that gives this very text back.
    if (const std::optional<int> whole = ExactInt(_value)) {
        JsonBinary::Write(bytes, RookJSONBinaryTag::IntValue, *whole);
    } else if (const float single = ParseFloat(_value); FloatToStr(single) == _value) {
        JsonBinary::Write(bytes, RookJSONBinaryTag::FloatValue, single);
    } else if (const double precise = ParseDouble(_value); DoubleToStr(precise) == _value) {
        JsonBinary::Write(bytes, RookJSONBinaryTag::DoubleValue, precise);
    } else if (_value == "True" || _value == "False") {
        JsonBinary::Write(bytes, RookJSONBinaryTag::BoolValue, _value == "True");
    } else {
        bytes += static_cast<char>(RookJSONBinaryTag::Value);
        JsonBinary::WriteText(bytes, _value);
    }
}

RookJSONItem* RookJSONFactory::Occupy(RookJSONPtr fresh) {
    if (const std::string* key = std::get_if<std::string>(&_slot)) {
        RookJSONItem& parent = _parent.Exists() || !_parent.AsObject() ? _parent : *_parent.AsObject();
        RookJSONItem* present = parent.Find(*key);
        return present ? present : parent.Add(*key, std::move(fresh));
    }
    RookJSONItem* present = _parent.Find(std::get<int>(_slot));
    return present ? present : _parent.Set(std::get<int>(_slot), std::move(fresh));
}

RookJSONObject* RookJSONFactory::AsObject() {
    RookJSONItem* node = Occupy(std::make_unique<RookJSONObject>());
    return node ? node->AsObject() : nullptr;
}

RookJSONArray* RookJSONFactory::AsArray() {
    RookJSONItem* node = Occupy(std::make_unique<RookJSONArray>());
    return node ? node->AsArray() : nullptr;
}

RookJSONItem* RookJSONFactory::Add(std::string_view key, RookJSONPtr item) {
    RookJSONItem* container = key.empty() ? static_cast<RookJSONItem*>(AsArray()) : AsObject();
    return container ? container->Add(key, std::move(item)) : nullptr;
}

RookJSONItem* RookJSONFactory::Set(int index, RookJSONPtr item) {
    RookJSONArray* array = AsArray();
    return array ? array->Set(index, std::move(item)) : nullptr;
}

void RookJSONFactory::SetValue(std::string value) {
    if (RookJSONItem* leaf = Occupy(std::make_unique<RookJSONData>(""))) leaf->SetValue(std::move(value));
}

std::string RookJSONFactory::Read(std::string_view empty) {
    RookJSONItem* leaf = Occupy(std::make_unique<RookJSONData>(std::string(empty)));
    return leaf ? leaf->Value() : std::string(empty);
}

}  // namespace Rookery::inline JsonTree

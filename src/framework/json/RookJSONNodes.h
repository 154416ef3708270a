#pragma once

#include "framework/json/RookJSONItem.h"

namespace Rookery::inline JsonTree {

/// What arrays and objects share: children in the order they were added.
class RookJSONContainer : public RookJSONItem {
public:
    using RookJSONItem::Remove;
    RookJSONPtr Remove(int index) override;
    const std::vector<RookJSONPtr>& Children() const override { return _children; }

protected:
    std::vector<RookJSONPtr> _children;
};

/// A list of nodes.
class RookJSONArray : public RookJSONContainer {
public:
    using RookJSONItem::Add;
    RookJSONItem* Add(std::string_view key, RookJSONPtr item) override;
    RookJSONItem* Set(int index, RookJSONPtr item) override;
    RookJSONArray* AsArray() override { return this; }
    std::string ToString() const override;
    void Serialize(std::string& bytes) const override;
};

/// Nodes by key. Adding under a key that is taken replaces that member in its place.
class RookJSONObject : public RookJSONContainer {
public:
    using RookJSONItem::Add;
    using RookJSONItem::Find;
    RookJSONItem* Add(std::string_view key, RookJSONPtr item) override;
    RookJSONItem* Set(int index, RookJSONPtr item) override;
    RookJSONItem* Find(std::string_view key) const override;
    RookJSONObject* AsObject() override { return this; }
    std::string ToString() const override;
    void Serialize(std::string& bytes) const override;
};

/// A leaf.
class RookJSONData : public RookJSONItem {
public:
    explicit RookJSONData(std::string value) : _value(std::move(value)) {}
    explicit RookJSONData(const char* value) : _value(value) {}
    explicit RookJSONData(int value) { SetAsInt(value); }
    explicit RookJSONData(float value) { SetAsFloat(value); }
    explicit RookJSONData(double value) { SetAsDouble(value); }
    explicit RookJSONData(bool value) { SetAsBool(value); }
    explicit RookJSONData(Vec2 value) { SetAsVector2(value); }
    explicit RookJSONData(Vec3 value) { SetAsVector3(value); }
    explicit RookJSONData(Quat value) { SetAsQuaternion(value); }
    explicit RookJSONData(Color value) { SetAsColor(value); }

    void SetValue(std::string value) final { _value = std::move(value); }
    std::string ToString() const override;
    void Serialize(std::string& bytes) const override;

private:
    std::string Read(std::string_view) override { return _value; }

    std::string _value;
};

/// Stands for a child that does not exist, and creates it in its parent on first use.
class RookJSONFactory : public RookJSONItem {
public:
    RookJSONFactory(RookJSONItem& parent, Slot slot) : _parent(parent), _slot(std::move(slot)) {}

    using RookJSONItem::Add;
    RookJSONItem* Add(std::string_view key, RookJSONPtr item) override;
    RookJSONItem* Set(int index, RookJSONPtr item) override;
    bool Exists() const override { return false; }
    void SetValue(std::string value) override;
    RookJSONObject* AsObject() override;
    RookJSONArray* AsArray() override;
    std::string ToString() const override { return {}; }
    void Serialize(std::string&) const override {}

private:
    std::string Read(std::string_view empty) override;
    /// The node in this slot; `fresh` takes the slot when it is still empty. Null below a leaf.
    RookJSONItem* Occupy(RookJSONPtr fresh);

    RookJSONItem& _parent;
    Slot _slot;
};

}  // namespace Rookery::inline JsonTree

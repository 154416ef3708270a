#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Rookery::inline JsonTree {

class RookJSONArray;
class RookJSONItem;
class RookJSONObject;

using RookJSONPtr = std::unique_ptr<RookJSONItem>;

/// Thrown by the readers for input that is no tree, and by the writers for a file that cannot be written.
class RookJSONError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A node of a JSON tree. Every leaf holds text, and the typed accessors convert it.
///
/// Indexing never fails: a missing child is a placeholder (RookJSONFactory) that joins the tree once a value is
/// read from it or written to it.
class RookJSONItem {
public:
    RookJSONItem() = default;
    RookJSONItem(const RookJSONItem&) = delete;
    RookJSONItem& operator=(const RookJSONItem&) = delete;
    virtual ~RookJSONItem() = default;

    /// Appends to an array, or sets a member of an object. Returns the child; null from a leaf, which takes none.
    virtual RookJSONItem* Add(std::string_view key, RookJSONPtr item);
    RookJSONItem* Add(RookJSONPtr item) { return Add({}, std::move(item)); }
    /// Replaces the child at an index. An array appends when the index is outside it.
    virtual RookJSONItem* Set(int index, RookJSONPtr item);

    virtual RookJSONPtr Remove(int index);
    RookJSONPtr Remove(std::string_view key);
    RookJSONPtr Remove(const RookJSONItem& item);

    /// The child, or null.
    virtual RookJSONItem* Find(std::string_view key) const;
    RookJSONItem* Find(int index) const;
    RookJSONItem& operator[](std::string_view key);
    RookJSONItem& operator[](int index);

    /// Follows steps joined by "."; a step that is a number is an index.
    RookJSONItem& Query(std::string_view path);
    bool QueryCheck(std::string_view path) const;

    virtual const std::vector<RookJSONPtr>& Children() const;
    int NumChildren() const { return static_cast<int>(Children().size()); }
    bool HasChildren() const { return !Children().empty(); }
    auto begin() const { return Children().begin(); }
    auto end() const { return Children().end(); }

    /// False for a placeholder.
    virtual bool Exists() const { return true; }
    bool operator==(std::nullptr_t) const { return !Exists(); }
    const std::string& Key() const { return _key; }

    std::string Value() { return Read({}); }
    virtual void SetValue(std::string value);

    int AsInt();
    float AsFloat();
    double AsDouble();
    bool AsBool();
    Vec2 AsVector2();
    Vec3 AsVector3();
    Quat AsQuaternion();
    Color AsColor();
    /// Null when the node is of another kind.
    virtual RookJSONObject* AsObject() { return nullptr; }
    virtual RookJSONArray* AsArray() { return nullptr; }

    void SetAsInt(int value);
    void SetAsFloat(float value);
    void SetAsDouble(double value);
    void SetAsBool(bool value);
    void SetAsVector2(Vec2 value);
    void SetAsVector3(Vec3 value);
    void SetAsQuaternion(Quat value);
    void SetAsColor(Color value);

    /// The text form, after the prefix.
    std::string Export(std::string_view prefix = {}) const { return std::string(prefix) + ToString(); }
    virtual std::string ToString() const = 0;
    static std::string Escape(std::string_view text);

    /// Appends the binary form.
    virtual void Serialize(std::string& bytes) const = 0;
    void SaveToStream(std::ostream& stream) const;
    std::string SaveToBase64() const;
    void SaveToFileAsText(const std::filesystem::path& path) const;
    void SaveToFileAsStream(const std::filesystem::path& path) const;
    static RookJSONPtr LoadFromStream(std::istream& stream);
    static RookJSONPtr LoadFromBase64(std::string_view text);

protected:
    using Slot = std::variant<int, std::string>;

    /// The leaf's text. A placeholder first becomes a leaf that holds `empty`.
    virtual std::string Read(std::string_view empty);
    static void SetKey(RookJSONItem& item, std::string_view key) { item._key = key; }

private:
    RookJSONItem& Placeholder(const Slot& slot);

    std::string _key;
    std::map<Slot, RookJSONPtr> _placeholders;
};

}  // namespace Rookery::inline JsonTree

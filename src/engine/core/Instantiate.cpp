/*
 * Copies an object tree and brings the copy to life. Instantiate makes an empty child of the given
 * parent or the active scene, has TreeCopier fill it, settles its pose and only then lets
 * ObjectStore::Refresh run callbacks. TreeCopier records each original with its copy, so that
 * references inside the tree can be redirected afterwards.
 */
#include "engine/core/Instantiate.h"

#include "engine/assets/Scenes.h"
#include "engine/core/ObjectStore.h"

namespace Engine {
namespace {

/// Copies one tree: first its shape, then the fields, so that every reference finds its twin.
class TreeCopier {
public:
    void Copy(const Object& original, Object& blank) {
        _copyRoot = &blank;
        CopyShape(original, blank);
        // Repoint searches this list by the original's address, so it must be complete and sorted
        // before the first field is copied.
        std::ranges::sort(_twins);
        for (const auto& [from, to] : _components) {
            // The cast to void* yields the start of the whole component, which is where the
            // description of its own type begins.
            CopyFields(from->GetType(), dynamic_cast<void*>(from), dynamic_cast<void*>(to));
        }
    }

private:
    using Twins = std::pair<const Referable*, Referable*>;

    void CopyShape(const Object& original, Object& copy) {
        _twins.emplace_back(&original, &copy);
        copy.SetLayer(original.GetLayer());
        copy.SetTag(original.Tag());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        ObjectStore::SetActiveQuietly(copy, original.IsActiveSelf());

        for (Component* component : original.Components()) {
            Component& twin = ObjectStore::Attach(copy, component->GetType());
            _twins.emplace_back(component, &twin);
            _components.emplace_back(component, &twin);
        }
        // New children go only below the copy, which this walk never enters, so the span stays
        // valid.
        for (const Object* child : original.Children()) {
            // The copy may stand below its own original.
            if (child->IsDoomed() || child == _copyRoot) continue;
            CopyShape(*child, ObjectStore::Instance().MakeChild(child->Name(), copy));
        }
    }

    void CopyFields(const TypeInfo& type, void* from, void* to) const {
        if (type.base) CopyFields(*type.base, type.toBase(from), type.toBase(to));
        for (const MemberInfo& member : type.members) {
            if (member.kind != MemberKind::Field) continue;
            const ValueType& fieldType = member.type();
            void* field = member.address(to);
            // After the plain assignment a reference still names the original's target; Repoint
            // then moves it if that target has a twin.
            fieldType.assign(field, member.address(from));
            Repoint(fieldType, field);
        }
    }

    void Repoint(const ValueType& type, void* value) const {
        if (type.kind == ValueKind::Ref) {
            const Referable* target = type.target(value);
            if (!target) return;
            // The search gives the first entry not below the target, so equality must be checked.
            // A target outside the tree, or a doomed child that was skipped, has no twin, and the
            // reference keeps pointing at it.
            const auto twins = std::ranges::lower_bound(_twins, target, {}, &Twins::first);
            if (twins != _twins.end() && twins->first == target) static_cast<RefBase*>(value)->MoveTo(*twins->second);
        } else if (type.elementType) {
            for (size_t i = 0; i < type.size(value); ++i) Repoint(type.elementType(), type.element(value, i));
        } else if (type.record) {
            type.record().ForEachMember(value, [this](const MemberInfo& member, void* self) {
                if (member.kind == MemberKind::Field) Repoint(member.type(), member.address(self));
            });
        }
    }

    const Object* _copyRoot = nullptr;
    std::vector<Twins> _twins;
    std::vector<std::pair<Component*, Component*>> _components;
};

}  // namespace

void Detail::CopyTree(const Object& original, Object& blank) {
    TreeCopier().Copy(original, blank);
}

Component& Detail::TwinOf(const Component& original, const Object& copy) {
    const auto components = original.GetObject().Components();
    // CopyShape attaches components in the original's order and later ones go to the end, so the
    // twin of the third component is also at index 2.
    return *copy.Components()[std::ranges::find(components, &original) - components.begin()];
}

Object& Instantiate(const Object& original, Object* parent, const std::function<void(Object& copy)>& prepare) {
    Object& copy = ObjectStore::Instance().MakeChild(original.Name(), parent ? *parent : Scenes::Active());
    Detail::CopyTree(original, copy);
    if (!parent) {
        copy.SetPosition(original.Position());
        copy.SetRotation(original.Rotation());
        // Replaces the local scale set by CopyShape: an original of scale 2 under a parent of
        // scale 3 gets 6.
        copy.SetLocalScale(original.WorldScale());
    }
    if (prepare) prepare(copy);
    ObjectStore::Refresh(copy);
    return copy;
}

Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent) {
    return Instantiate(original, parent, [&](Object& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

}  // namespace Engine

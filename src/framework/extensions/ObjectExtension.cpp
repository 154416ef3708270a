/*
 * Holds the object and component helpers that need no template: waking hidden objects, searching
 * tags upwards, copying fields by reflection and clearing children.
 */
#include "framework/extensions/ObjectExtension.h"

namespace Rookery::inline Extensions {

void GameObjectExtension::AwakeAndDeactivate(Object& object) {
    object.SetActive(true);
    object.SetActive(false);
}

bool GameObjectExtension::HasOrIsChildOfTag(const Object& object, std::string_view tag) {
    return object.Tag() == tag || IsChildOfTag(object, tag);
}

bool GameObjectExtension::IsChildOfTag(const Object& object, std::string_view tag) {
    // The two tag functions call each other, one parent higher each time, until a tag matches or
    // the root has no parent.
    return object.Parent() && HasOrIsChildOfTag(*object.Parent(), tag);
}

void ComponentExtension::CopyFields(Component& from, Component& to) {
    const Value target = Value::OfObject(&to);
    Value::OfObject(&from).ForEachMember(MemberKind::Field, [&](const MemberInfo& member, const Value& field) {
        const Value twin = target.Member(member.name);
        // Types are compared by address, so a field of the same name but another type is skipped.
        if (member.name == "enabled" || !twin || &twin.Type() != &field.Type()) return;
        field.Type().assign(twin.Data(), field.Data());
    });
    to.SetEnabled(from.IsEnabled());
}

void TransformExtension::Clear(Object& parent) {
    for (Object* child : parent.Children()) child->Destroy();
}

}  // namespace Rookery::inline Extensions

/*
 * Holds one virtual camera for each registered role and picks the live one by priority, 1 for the
 * chosen role and 0 for the others. The scene's own cameras are registered when the service
 * becomes the instance, and later ones come in through `AddCamera`. Calls that name a role find
 * its camera through `GetCamera`, which returns null for a missing one. Follow rules are stored by
 * role as well and are updated every frame.
 */
#include "battle/units/cameras/CameraService.h"

#include "battle/units/cameras/CameraInfo.h"
#include "engine/camera/CameraDirector.h"
#include "framework/log/A.h"

namespace Brackwater {
namespace {

constexpr std::string_view Tag = "[CameraService]";

}  // namespace

void CameraService::OnBecameInstance() {
    for (VirtualCamera* camera : cameras) {
        const CameraInfo* info = camera ? camera->GetComponent<CameraInfo>() : nullptr;
        // In the scene's list the first camera of a type wins and a second one is refused, whereas
        // `AddCamera` replaces.
        if (!info || _roles.contains(info->Type())) {
            A::Error("Each camera needs a CameraInfo with a type of its own.", Tag, &GetObject());
            continue;
        }
        Register(info->Type(), *camera);
    }
}

void CameraService::Update() {
    for (const auto& [type, rule] : _rules) rule.Update();
}

VirtualCamera* CameraService::GetCamera(CameraType cameraType) const {
    const auto role = _roles.find(cameraType);
    // An entry can outlast its camera, so a role whose camera is null counts as missing too.
    if (role != _roles.end() && role->second.camera) return role->second.camera;
    A::Error(fmt::format("There is no {} camera.", EnumName(cameraType)), Tag);
    return nullptr;
}

void CameraService::Register(CameraType cameraType, VirtualCamera& virtualCamera) {
    const Role first{nullptr, virtualCamera.Position(), virtualCamera.GetObject().Rotation()};
    // `try_emplace` leaves an existing entry untouched, which is how the first camera's pose
    // survives a replacement.
    Role& role = _roles.try_emplace(cameraType, first).first->second;
    // No switch would ever lower the priority of a camera that has lost its role.
    if (role.camera && role.camera != &virtualCamera) role.camera->priority = 0;
    role.camera = &virtualCamera;
}

void CameraService::AddCamera(CameraType cameraType, VirtualCamera& virtualCamera) {
    Register(cameraType, virtualCamera);
    if (cameraType == CameraType::Gameplay) _mainCamera->Cut(virtualCamera);
}

void CameraService::SwitchCamera(CameraType cameraType, bool instantly) {
    for (const auto& [type, role] : _roles) {
        if (role.camera) role.camera->priority = type == cameraType ? 1 : 0;
    }
    _currentCameraType = cameraType;
    if (!instantly) return;
    if (VirtualCamera* camera = GetCamera(cameraType)) _mainCamera->Cut(*camera);
}

void CameraService::ResetCamera(CameraType cameraType) {
    if (VirtualCamera* camera = GetCamera(cameraType)) {
        // `GetCamera` has just found this role, so the index operator cannot add an empty entry.
        camera->GetObject().SetPosition(_roles[cameraType].defaultPosition);
        camera->GetObject().SetRotation(_roles[cameraType].defaultRotation);
    }
}

void CameraService::InstantMove(CameraType cameraType, Vec3 position) {
    if (VirtualCamera* camera = GetCamera(cameraType)) camera->GetObject().SetPosition(position);
}

void CameraService::Follow(CameraType cameraType, Object* target) {
    if (VirtualCamera* camera = GetCamera(cameraType)) camera->follow = target;
}

void CameraService::LookAt(CameraType cameraType, Object* target) {
    if (VirtualCamera* camera = GetCamera(cameraType)) camera->lookAt = target;
}

void CameraService::Warp(CameraType cameraType, const Object& target) {
    if (VirtualCamera* camera = GetCamera(cameraType)) {
        // Passes the distance the camera still has to go. With an offset of (0, 5, -10), a target
        // at (20, 0, 0) and the camera at (0, 5, -10), that is (20, 0, 0).
        camera->OnTargetWarped(camera->followOffset + target.Position() - camera->Position());
    }
}

void CameraService::CreateRule(CameraType cameraType, Vec3 virtualTargetAxis, std::vector<Ref<Object>> targets) {
    if (VirtualCamera* camera = GetCamera(cameraType)) {
        // The old rule has to go first. `try_emplace` would otherwise keep it, and its `Dispose`
        // clears the camera's follow target, which the new rule's constructor sets.
        RemoveRule(cameraType);
        _rules.try_emplace(cameraType, *camera, GetObject(), virtualTargetAxis, std::move(targets));
    }
}

void CameraService::RemoveRule(CameraType cameraType) {
    // `extract` takes the rule out of the map but keeps it alive for `Dispose`. A role without a
    // rule gives an empty handle, and nothing happens.
    if (const auto rule = _rules.extract(cameraType)) rule.mapped().Dispose();
}

void CameraService::AddTargetToGroup(Object& target) {
    _targetGroup->Add(target);
}

void CameraService::RemoveTargetFromGroup(const Object& target) {
    _targetGroup->Remove(target);
}

void CameraService::ClearGroupTargets() {
    _targetGroup->Clear();
}

int CameraService::GetTargetsInGroupCount() const {
    return _targetGroup->Count();
}

}  // namespace Brackwater

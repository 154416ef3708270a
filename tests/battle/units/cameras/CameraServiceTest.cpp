/*
 * Drives the camera service of a launched game and reads the result from the main camera's
 * position. The service keeps one camera for a role; switching picks the role to look through,
 * while a rule moves that role's camera after a set of targets. Tests of immediate switches read
 * the eye without running a frame, the others step the driver first.
 */
#include "battle/units/cameras/CameraService.h"

#include "battle/units/cameras/CameraInfo.h"
#include "battle/units/cameras/PlayerCameraMover.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "support/GameTest.h"

namespace Brackwater {
namespace {

class CameraServiceTest : public GameTest {
protected:
    CameraServiceTest() {
        driver.Launch();
        driver.Wait(2);
    }

    static CameraService& Service() { return *CameraService::Instance(); }
    static Vec3 Eye() { return Camera::Main()->Position(); }

    static Object& At(Vec3 position) {
        Object& object = Object::Create("point");
        object.SetPosition(position);
        return object;
    }
};

TEST_F(CameraServiceTest, SwitchesByBlendOrAtOnce) {
    const Vec3 fight = Service().GetCamera(CameraType::Fight)->Position();
    const Vec3 lobby = Service().GetCamera(CameraType::Lobby)->Position();
    Service().SwitchCamera(CameraType::Fight, true);
    EXPECT_EQ(Eye(), fight);

    Service().SwitchCamera(CameraType::Lobby);
    EXPECT_EQ(Service().CurrentCameraType(), CameraType::Lobby);
    // The blend must still be under way after 0.5 s and have arrived exactly by 1.5 s.
    driver.Wait(0.5);
    EXPECT_NE(Eye(), fight);
    EXPECT_NE(Eye(), lobby);
    driver.Wait(1);
    EXPECT_EQ(Eye(), lobby);
}

TEST_F(CameraServiceTest, ARoleWithoutACameraIsReportedAndMovesNothing) {
    const Vec3 eye = Eye();
    Service().SwitchCamera(CameraType::Final, true);
    Service().ResetCamera(CameraType::Final);
    driver.Step(5);
    EXPECT_EQ(Eye(), eye);
    // The role changes although it has no camera; the view stays, and the switch and the reset
    // report one error each.
    EXPECT_EQ(Service().CurrentCameraType(), CameraType::Final);
    EXPECT_EQ(driver.TakeUnexpectedErrors().size(), 2u);
}

TEST_F(CameraServiceTest, ALevelsCameraRegistersOnceAndReplacesTheOneBefore) {
    Object& object = At({1, 2, 3});
    const auto& camera = object.AddComponent<VirtualCamera>();
    object.AddComponent<CameraInfo>().Initialize();
    EXPECT_EQ(Service().GetCamera(CameraType::Gameplay), &camera);
    EXPECT_EQ(Eye(), Vec3(1, 2, 3));

    Service().SwitchCamera(CameraType::Fight);
    // Gives the CameraInfo frames in which a second registration would take the view back to its
    // own camera.
    driver.Step(2);
    EXPECT_EQ(Service().CurrentCameraType(), CameraType::Fight);

    const Vec3 defaultPosition = Service().GetCamera(CameraType::Fight)->Position();
    Service().AddCamera(CameraType::Fight, At({9, 9, 9}).AddComponent<VirtualCamera>());
    // The default position belongs to the role: the new camera, made at (9, 9, 9), is sent to
    // where the one before it stood.
    Service().ResetCamera(CameraType::Fight);
    EXPECT_EQ(Service().GetCamera(CameraType::Fight)->Position(), defaultPosition);
}

TEST_F(CameraServiceTest, ARuleFollowsTheTargetsThatRemain) {
    Object& doomed = At({10, 4, 30});
    Service().SwitchCamera(CameraType::Fight, true);
    // The targets' middle (6, 4, 20) is multiplied axis by axis, with the 7 held to 1: (3, 0, 20).
    // Once the second target is gone, (2, 4, 10) gives (1, 0, 10).
    Service().CreateRule(CameraType::Fight, {0.5f, 0, 7}, {&At({2, 4, 10}), &doomed});
    driver.Step();
    EXPECT_LT(Distance(Eye(), {3, 0, 20}), 1e-4f);

    doomed.Destroy();
    driver.Step(2);
    EXPECT_LT(Distance(Eye(), {1, 0, 10}), 1e-4f);

    Service().RemoveRule(CameraType::Fight);
    driver.Step();
    EXPECT_FALSE(Service().GetCamera(CameraType::Fight)->follow);
    EXPECT_FALSE(Service().GetObject().Find("CamVirtualTarget"));
}

TEST_F(CameraServiceTest, AHeldDragKeepsTurningTheGroupCameraUntilItIsReset) {
    auto& mover = At({}).AddComponent<PlayerCameraMover>();
    const auto angles = [] { return ToEuler(Service().GetCamera(CameraType::Group)->GetObject().Rotation()); };
    const Vec3 start = angles();
    driver.Press({400, 1100});
    driver.Move({415, 1100});
    driver.Step(10);
    EXPECT_LT(Distance(angles(), start), 0.01f);

    mover.SetRotationEnabled(true);
    driver.Step(10);
    driver.Release();
    driver.Step(10);
    // The 15 pixels held turn the camera by 15 * 8 = 120 degrees a second, so ten frames at 60 a
    // second give 20. One frame is worth 2 degrees, and the tolerance lets the count be off by
    // one.
    EXPECT_NEAR(angles().y, 15 * 8 * 10 / 60.0f, 2.1f);
    EXPECT_NEAR(angles().x, start.x, 0.01f);

    mover.ResetCamera();
    driver.Step(2);
    EXPECT_LT(Distance(angles(), start), 0.01f);
}

}  // namespace
}  // namespace Brackwater

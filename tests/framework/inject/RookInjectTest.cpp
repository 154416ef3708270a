/*
 * Checks how the container registers services, makes them and fills the described fields of an
 * object. The fixture's Fuel is registered as a ready instance, while Boiler is made by the
 * container, which must inject it in turn.
 */
#include "framework/inject/RookInject.h"

#include "framework/FrameworkTest.h"

namespace Rookery {
namespace {

struct IEngineRoom {
    virtual ~IEngineRoom() = default;
    virtual int Power() const = 0;
};

struct Fuel : Referable {
    DESCRIBE(Fuel, void)
};

struct Boiler : Referable, IEngineRoom {
    Ref<Fuel> fuel;
    // Gives 7 only with fuel, so the result shows whether the container also injected the Boiler
    // it made.
    int Power() const override { return fuel ? 7 : 0; }

    DESCRIBE(Boiler, void, INJECT(fuel))
};

struct Hull : Referable {
    Ref<IEngineRoom> engineRoom;

    DESCRIBE(Hull, void, INJECT(engineRoom))
};

struct Ship : Hull {
    Ref<Fuel> reserve;
    Ref<Fuel> fuel;

    DESCRIBE(Ship, Hull, INJECT_KEYED(reserve, "reserve"), INJECT(fuel))
};

class RookInjectTest : public FrameworkTest {
protected:
    RookInjectContainer container;
    Fuel fuel;
};

TEST_F(RookInjectTest, MakesASingletonOnceAndInjectsIt) {
    container.RegisterSingleton(&fuel);
    container.RegisterSingleton<IEngineRoom, Boiler>();
    Hull first;
    Hull second;
    EXPECT_TRUE(container.Inject(first) && container.Inject(second));
    EXPECT_EQ(first.engineRoom->Power(), 7);
    EXPECT_EQ(first.engineRoom, second.engineRoom);

    // Boiler was registered under its interface alone, so asking for the class itself finds
    // nothing.
    EXPECT_EQ(container.Resolve<Boiler>(), nullptr);
    ExpectError("The type `Boiler` is not registered.");

    // Injecting has made the class a service that is new each time.
    EXPECT_NE(container.Resolve<Hull>(), container.Resolve<Hull>());
    EXPECT_EQ(container.Resolve<Hull>()->engineRoom, first.engineRoom);
}

TEST_F(RookInjectTest, FillsTheDynamicTypeAndStopsAtAnUnknownKey) {
    RegisterTypes<Ship>();
    container.RegisterSingleton(&fuel);
    container.Register<IEngineRoom, Boiler>();
    Ship ship;
    // The call names Hull, yet Ship's own fields are tried too. The base's `engineRoom` is filled
    // first, `reserve` then fails for want of its key, and `fuel` stays empty although a Fuel is
    // registered.
    EXPECT_FALSE(container.Inject<Hull>(ship));
    ExpectError("There is no implementation registered with the key `reserve` for the type `Fuel`.");
    EXPECT_TRUE(ship.engineRoom);
    EXPECT_FALSE(ship.fuel);
}

TEST_F(RookInjectTest, RefusesASecondRegistrationAndInjectionWithoutAContainer) {
    EXPECT_TRUE(container.Register<Fuel>());
    // Fuel is already registered, and passing "other" does not make this a separate registration.
    EXPECT_FALSE(container.RegisterSingleton(&fuel, "other"));
    ExpectError("Register type is failed!");

    Boiler boiler;
    RookInject::Inject(&boiler);
    ExpectError("no injector");
}

}  // namespace
}  // namespace Rookery

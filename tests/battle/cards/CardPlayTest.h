#pragma once

#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/BattleTest.h"
#include "playtest/player/PlayCard.h"

namespace Brackwater {

/// A started level with an empty field and an empty hand, on which cards are played by real touches. No fight begins.
class CardPlayTest : public BattleTest {
protected:
    static constexpr Vec3 PlayerPlace{0, 0, 2};
    static constexpr Vec3 EnemyPlace{0, 0, 18};
    static constexpr Vec3 EmptyPlace{4, 0, 10};

    void SetUp() override {
        driver.UseFixture("cards");
        driver.Launch();
        Play(R"(until visible(LobbyView.btnStart) == true
                wait 1
                tap LobbyView.btnStart
                wait 2)");
    }

    static CardsSystem& Hand() { return The<CardsSystem>(); }

    /// Makes this the only card in the hand. `name` is such as "Animals/Bear", or "Test/Plus" for one of the fixture.
    Ref<Card> Deal(std::string_view name) {
        const std::string path = fmt::format("{}{}", name.starts_with("Test/") ? "" : "Cards/", name);
        const Ref<Card> card = Hand().Reset().AddCard(Template<Card>(path), true);
        driver.Wait(0.6);
        return card;
    }

    Ref<Card> DropCard(std::string_view name, Vec3 point) {
        const Ref<Card> card = Deal(name);
        EXPECT_TRUE(Playtest::PlayCard(driver, 0, point));
        return card;
    }

    void ClearField() {
        for (Object* child : Factory().GetObject().Children()) child->Destroy();
        driver.Step();
    }
};

}  // namespace Brackwater

#pragma once

#include "engine/assets/Json.h"
#include "framework/utils/TextForms.h"
#include "game/catalogue/EntityData.h"
#include "game/inventory/Inventory.h"
#include "game/scenarios/Settings.h"
#include "support/GameTest.h"

namespace Brackwater {

/// The game's data and its links to the publisher, without screens or levels.
class ServicesTest : public GameTest {
protected:
    ServicesTest() {
        driver.UseFixture("services");
        driver.scene = "Test/Services";
    }

    /// Drops a running game first, as a crash would.
    void Launch() {
        if (driver.IsRunning()) driver.Kill();
        driver.Launch();
        Inventory::Load();
        RookEngine::Add<Settings>();
    }

    static EntityData& MakeEntity(std::string_view key, EntityKind kind = EntityKind::Card) {
        auto& entity = Object::Create(std::string(key)).AddComponent<EntityData>();
        entity.universalKey = Symbol(key);
        entity.entityKind = kind;
        return entity;
    }

    /// The publisher's calls that mention the text.
    std::vector<Json> Calls(std::string_view text) {
        std::vector<Json> calls;
        for (const std::string& line : Split(driver.Query("publisher").value_or(""), '\n')) {
            if (line.find(text) != std::string::npos) calls.push_back(Json::Parse(line).value());
        }
        return calls;
    }

    LogRecorder log;
};

}  // namespace Brackwater

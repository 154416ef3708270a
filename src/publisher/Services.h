#pragma once

#include "engine/core/PerLaunch.h"
#include "engine/reflect/Describe.h"
#include "publisher/Ads.h"
#include "publisher/Analytics.h"
#include "publisher/Store.h"

namespace Publisher {

/// All that the game uses of its publisher. The program that launches the game supplies one before the first scene
/// loads; the game reaches it through `Sdk()`.
class Services : public Engine::Referable {
public:
    /// Raised once, and never before the game's first frame has run. Remote records are known from then on.
    Engine::Event<> EventInitialized;

    virtual Ads& GetAds() = 0;
    virtual Store& GetStore() = 0;
    virtual Analytics& GetAnalytics() = 0;

    /// A described record with its defaults, and over them the remote values given for its type's name.
    template <class Record>
    Record GetRemoteRecord() {
        Record record;
        FillRemoteRecord(Record::TypeName, Engine::Value::Of(record));
        return record;
    }

    /// The first level is there and the player can act.
    virtual void NotifyGameInteractable() = 0;

    virtual void ShowPrivacySettings() = 0;
    virtual void ShowCohortDebugMenu() = 0;

protected:
    Services() { Engine::PerLaunch<Engine::Ref<Services>>() = this; }

    virtual void FillRemoteRecord(std::string_view typeName, const Engine::Value& record) = 0;
};

inline Services& Sdk() {
    return *Engine::PerLaunch<Engine::Ref<Services>>();
}

}  // namespace Publisher

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/Describe.h"

namespace Brackwater {

/// The outside analytics services that an adapter can speak to.
enum class AdapterId { Undefined, Product, Attribution, Advertising, Crashes, Audience };
DESCRIBE_ENUM(AdapterId, Undefined, Product, Attribution, Advertising, Crashes, Audience)

/// Names with their values.
using TrackProperties = std::vector<std::pair<std::string, std::string>>;

/// A link to one analytics service. It also implements those of the interfaces below that its service has.
struct IAdapter {
    virtual ~IAdapter() = default;
    virtual AdapterId Id() const = 0;
    virtual bool IsReady() const = 0;
    virtual int64_t SessionId() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual void Initialize() = 0;
};

struct ITracker {
    virtual ~ITracker() = default;
    virtual void Track(const std::string& id, const TrackProperties& properties) = 0;
};

struct ICurrencyTracker {
    virtual ~ICurrencyTracker() = default;
    virtual void Spent(const std::string& itemName, int cost, const std::string& currency) = 0;
};

struct IUserProperty {
    virtual ~IUserProperty() = default;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
};

}  // namespace Brackwater

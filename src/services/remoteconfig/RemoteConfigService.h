#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Ref.h"

enum class FetchOutcome { Success, Error, Throttled, Pending, Cancelled };

struct FetchResult {
    FetchOutcome outcome = FetchOutcome::Error;
    /// In seconds since 1970: when the values were fetched, or until when fetching is throttled.
    double time = 0;
};

/// The remote-configuration service. Each answer comes in a later frame, unless `owner` is gone by then.
class IRemoteConfigService {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~IRemoteConfigService() = default;
    virtual void SetDefaults(Values defaults, const Tracked& owner, std::function<void()> done) = 0;
    /// Always asks anew; nothing is cached.
    virtual void Fetch(const Tracked& owner, std::function<void(FetchResult)> done) = 0;
    /// Makes the fetched values the current ones.
    virtual void Activate(const Tracked& owner, std::function<void()> done) = 0;

    // A value that is missing, or is not of that type, gives the key's default.
    virtual int GetInt(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
};

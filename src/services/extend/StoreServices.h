// The store's review flow and the push-messaging service.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Signal.h"

/// Good for one launch of the review flow.
struct ReviewRequest {
    int ticket = 0;
};

/// Each answer comes in a later frame, unless `owner` is gone by then.
class IReviewService {
public:
    virtual ~IReviewService() = default;
    /// Answers with nothing on an error.
    virtual void RequestReview(const Tracked& owner, std::function<void(std::optional<ReviewRequest>)> done) = 0;
    /// Answers whether the flow ran.
    virtual void LaunchReview(ReviewRequest request, const Tracked& owner, std::function<void(bool)> done) = 0;
};

class IPushService {
public:
    using Listener = std::function<void(const std::string&)>;

    virtual ~IPushService() = default;
    /// The device's token, and each message that arrives, for as long as `owner` lives.
    virtual void Subscribe(const Tracked& owner, Listener onToken, Listener onMessage) = 0;
};

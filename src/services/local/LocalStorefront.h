// Review and push, answered on the device.
#pragma once

#include "services/extend/StoreServices.h"

/// Hands out requests and accepts each once. There is no store to ask, so the flow shows nothing.
class LocalReview final : public IReviewService {
public:
    void RequestReview(const Tracked& owner, std::function<void(std::optional<ReviewRequest>)> done) override;
    void LaunchReview(ReviewRequest request, const Tracked& owner, std::function<void(bool)> done) override;

private:
    int lastIssued = 0;
    int lastUsed = 0;
};

/// Gives a token, and passes on what is sent through LocalServices::pushMessage.
class LocalPush final : public IPushService {
public:
    void Subscribe(const Tracked& owner, Listener onToken, Listener onMessage) override;
};

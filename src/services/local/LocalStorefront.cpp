/*
 * Answers review and push calls through AnswerLater. Review requests are numbered from 1 upwards,
 * and LaunchReview compares those numbers to refuse a used one.
 */
#include "services/local/LocalStorefront.h"

#include "services/local/LocalServices.h"

void LocalReview::RequestReview(const Tracked& owner, std::function<void(std::optional<ReviewRequest>)> done) {
    const ServiceAnswer how = LocalServices::Get().reviewRequest;
    const ReviewRequest request{++lastIssued};
    AnswerLater(owner, how.delay, [=] { done(how.fails ? std::nullopt : std::optional(request)); });
}

void LocalReview::LaunchReview(ReviewRequest request, const Tracked& owner, std::function<void(bool)> done) {
    const ServiceAnswer how = LocalServices::Get().reviewLaunch;
    // Once request 3 is launched, 1 and 2 are refused too, used or not. The number is spent before
    // the answer, so a launch set to fail also uses it up.
    const bool isFresh = request.ticket > lastUsed;
    if (isFresh) lastUsed = request.ticket;
    AnswerLater(owner, how.delay, [=] { done(isFresh && !how.fails); });
}

void LocalPush::Subscribe(const Tracked& owner, Listener onToken, Listener onMessage) {
    AnswerLater(owner, 0, [onToken] { onToken("offline"); });
    LocalServices::Get().pushMessage.Connect(owner, std::move(onMessage));
}

#pragma once

#include "framework/core/Singleton.h"
#include "services/extend/StoreServices.h"

/// Prepares the store's review flow and launches it on request; where that fails it opens the game's store page.
class AppReviewManager final : public Singleton<AppReviewManager> {
public:
    static constexpr SingletonAttribute kSingleton{"AppReviewManager", true};

    void RateAndReview() { StartSequence(LaunchReview()); }
    /// Asks for a review request. With `force`, an error opens the store page.
    Sequence InitReview(bool force);
    Sequence LaunchReview();
    /// Opens the store page, if its address is set.
    void DirectlyOpen() const;

    /// The store's page of app details, without its parameters.
    std::string storeAddress;
    std::string applicationId;

private:
    void Init() override {}
    void OnStart() override { _preparation = StartSequence(InitReview(false)); }

    std::optional<ReviewRequest> _playReviewInfo;
    SequenceHandle _preparation;
};

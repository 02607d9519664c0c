/*
 * Runs the store's review flow as sequences that wait for the service's answers. A request
 * prepared at the start is kept until a launch uses it up; a launch without one asks again first.
 */
#include "services/extend/AppReviewManager.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "services/Services.h"

namespace {

/// An answer that a sequence waits for. It ends with the sequence, so a late answer goes nowhere.
template <class T> struct Answer : Tracked {
    // The function points at this Answer, so the same Answer must be passed as the owner.
    std::function<void(T)> Receiver() {
        return [this](T given) {
            value = given;
            hasCome = true;
        };
    }

    T value{};
    bool hasCome = false;
};

} // namespace

Sequence AppReviewManager::InitReview(bool force) {
    Log::Info("start init review");
    Answer<std::optional<ReviewRequest>> request;
    Services::Review().RequestReview(request, request.Receiver());
    co_await Until([&] { return request.hasCome; });
    if (request.value) {
        _playReviewInfo = request.value;
        Log::Info("init review complete");
    } else if (force) {
        DirectlyOpen();
    }
}

Sequence AppReviewManager::LaunchReview() {
    Log::Info("Open Review");
    if (!_playReviewInfo) {
        // Ends a preparation that is still waiting, so two requests don't run side by side.
        _preparation.Stop();
        co_await InitReview(true);
        // The forced InitReview has already turned to the store page.
        if (!_playReviewInfo) co_return;
    }
    Answer<bool> launched;
    Services::Review().LaunchReview(*_playReviewInfo, launched, launched.Receiver());
    co_await Until([&] { return launched.hasCome; });
    _playReviewInfo.reset();
    if (!launched.value) DirectlyOpen();
}

void AppReviewManager::DirectlyOpen() const {
    if (!storeAddress.empty()) Device::OpenLink(storeAddress + "?id=" + applicationId);
}

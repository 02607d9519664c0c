#pragma once

#include "framework/ui/BaseUI.h"
#include "game/data/GameEnums.h"

/// Offers to bring a dead player back for a rewarded ad. If the ad gives no reward, the offer returns.
class RevivePanel final : public BaseUI {
public:
    /// Opens it, unless no mode runs.
    void SetInfo(GameType type);
    void ReviveButton();
    void NoThankButton();
    /// Goes home.
    void SettingButton();
    /// Closes it, and takes back an offer that was to come again.
    void Dismiss();

    GameType gameType = GameType::None;

private:
    void Close();
    void OnRewarded();
    Sequence OfferAgainAfterAd();
    /// Shows the offer, without the sound of the loss that it follows.
    void Offer();

    SequenceHandle secondOffer;
};

#pragma once

#include "framework/ui/BaseUI.h"

class Text;

/// Announces an interstitial, which pays a little gold. Play goes on behind it.
class AdsBreakPanel final : public BaseUI {
public:
    void SetInfo(int reward);
    void SetTextReward(int reward);
    /// Calls the break off.
    void Dismiss();

    Ref<Text> txtAdsBreakTime, txtAdsBreakReward;

private:
    Sequence CountDown(int reward);

    SequenceHandle countdown;
};

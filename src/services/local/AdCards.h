// What the house ads look like. Each is a canvas of its own that outlasts scene loads.
#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdsService.h"
#include "services/local/HouseAds.h"

class Image;
class Text;

/// A full-screen card. It is shown while the engine is suspended, so its provider moves it on.
class AdCard final : public Component {
public:
    /// `onClose` is called by the controls "AdCard.Close" and, once a reward is earned, "AdCard.Collect".
    static AdCard& Open(const HouseAd& ad, bool paysReward, const std::function<void()>& onClose);
    /// `seconds` of its `length` have passed.
    void ShowProgress(float seconds, float length);

private:
    Ref<SceneObject> picture;
    Ref<Image> progress;
    // Of a rewarded card.
    Ref<Text> countdown;
    Ref<SceneObject> collect;
};

/// The banner and the medium rectangle. Touches pass through them.
namespace InlineAds {
SceneObject& Banner(const HouseAd& ad, const BannerLook& look);
SceneObject& Rectangle(const HouseAd& ad);
void Move(SceneObject& shown, const AdPlace& place);
/// In pixels.
Box2 Bounds(const SceneObject& shown);
} // namespace InlineAds

#pragma once

#include <optional>

#include "services/ads/AdsService.h"
#include "services/local/HouseAds.h"

class AdCard;
class SceneObject;

/// Fills every kind of ad with a card about one of the game's own modes, at no revenue. A full-screen
/// card suspends the engine until it closes; a second one asked for meanwhile fails to display.
class LocalAds final : public IAdsService, public Tracked {
public:
    /// An interstitial or app-open card closes itself after this long.
    static constexpr float kCardSeconds = 1.5f;
    /// A rewarded card rewards after this long, and then waits to be closed.
    static constexpr float kRewardSeconds = 3;

    LocalAds();

    std::string_view Name() const override { return "offline"; }
    std::string CountryCode() const override;
    void Initialize(std::string_view sdkKey) override;
    void ShowMediationDebugger() override;

    void Load(AdsType type, std::string_view unitId) override;
    bool IsReady(AdsType type) const override;
    void ShowFullScreen(AdsType type, std::string_view placement) override;

    void CreateInline(AdsType type, std::string_view unitId, AdPlace place) override;
    void MoveInline(AdsType type, AdPlace place) override;
    std::optional<Box2> InlineBounds(AdsType type) const override;
    void SetInlineVisible(AdsType type, bool visible) override;
    void SetBannerExtra(std::string_view key, std::string_view value) override;
    void SetBannerBackground(Color color) override { bannerLook.background = color; }

    /// The kind of the full-screen card that is up.
    std::optional<AdsType> ShownCard() const { return card ? std::optional(card->type) : std::nullopt; }
    /// What the card's close button does.
    void CloseCard();

private:
    struct Slot {
        std::string unitId;
        bool isFilled = false;
        // For the banner and the rectangle.
        AdPlace place;
        bool isWanted = false;
        Ref<SceneObject> shown;
        const HouseAd* ad = nullptr;
    };
    struct Card {
        AdsType type;
        double shownAt;
        Ref<AdCard> face;
        bool isRewarded = false;
    };

    void RunCard();
    void RefreshInline(AdsType type);
    /// Puts another ad where one for the mode that has just started stands.
    void ReplacePlayedInline();
    void Report(AdsType type, AdReport report);
    void ReportImpression(AdsType type, const HouseAd& ad, std::string_view placement);

    std::map<AdsType, Slot> slots;
    std::optional<Card> card;
    BannerLook bannerLook;
};

/*
 * Plays the part of an ad network with cards drawn on the device. Each ad type has a slot that
 * Load fills after a delay; ShowFullScreen spends the fill on the one full-screen card, while
 * RefreshInline shows or removes the banner and the rectangle. A step in Phase::Services ages the
 * full-screen card and replaces inline ads for the mode being played. Reports are delivered
 * through AnswerLater, so a caller has returned before it hears of the result.
 */
#include "services/local/LocalAds.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Engine.h"
#include "services/local/AdCards.h"
#include "services/local/LocalServices.h"

namespace {

/// How long AdOutcome::Skip leaves a card up.
constexpr float kSkipSeconds = 0.2f;

AdOutcome Outcome() { return LocalServices::Get().ads; }

} // namespace

LocalAds::LocalAds() {
    // Read now, so that a bad table stops the start and not the first ad.
    HouseAds::Get();
    Engine::Get().AddStep(Phase::Services, [this] {
        RunCard();
        ReplacePlayedInline();
    });
}

std::string LocalAds::CountryCode() const { return Device::Region().code; }

void LocalAds::Initialize(std::string_view) {
    AnswerLater(*this, ServiceAnswer{}.delay, [this] { onInitialized(); });
}

void LocalAds::ShowMediationDebugger() {
    Log::Notice("Test ads: the offline provider has {} house ads", HouseAds::Get().All().size());
}

void LocalAds::Report(AdsType type, AdReport report) {
    AnswerLater(*this, 0, [=, this] { onReport(type, report); });
}

void LocalAds::ReportImpression(AdsType type, const HouseAd& ad, std::string_view placement) {
    // Holds its own strings, because the answer runs after `placement` may have gone.
    const AdImpression impression{.networkName = "house",
                                  .adUnitIdentifier = slots[type].unitId,
                                  .adFormat = std::string(EnumName(type)),
                                  .creativeIdentifier = ad.id,
                                  .placement = std::string(placement)};
    AnswerLater(*this, 0, [=, this] { onPaid(type, impression); });
}

void LocalAds::Load(AdsType type, std::string_view unitId) {
    slots[type].unitId = unitId;
    // Delay and failure are fixed at the time of the call, but Outcome() is read on delivery, so a
    // switch to AdOutcome::None in between still fails the load.
    const ServiceAnswer how = LocalServices::Get().adLoad;
    AnswerLater(*this, how.delay, [=, this] {
        if (how.fails || Outcome() == AdOutcome::None) return onReport(type, AdReport::LoadFailed);
        slots[type].isFilled = true;
        // Does nothing for a type that SetInlineVisible has not turned on, since isWanted starts
        // out false.
        RefreshInline(type);
        onReport(type, AdReport::Loaded);
    });
}

bool LocalAds::IsReady(AdsType type) const {
    return Outcome() != AdOutcome::None && slots.contains(type) && slots.at(type).isFilled;
}

void LocalAds::ShowFullScreen(AdsType type, std::string_view placement) {
    if (card || !IsReady(type)) return Report(type, AdReport::DisplayFailed);
    // Spent before the outcome is looked at, so a display that fails by AdOutcome::Fail needs a
    // new Load. A refusal because another card is up leaves the fill in place.
    slots[type].isFilled = false;
    if (Outcome() == AdOutcome::Fail) return Report(type, AdReport::DisplayFailed);

    const HouseAd& ad = HouseAds::Get().Next();
    const bool paysReward = type == AdsType::Rewarded;
    card = {type, Time::Now(Clock::Device), AdCard::Open(ad, paysReward, [this] { CloseCard(); })};
    Engine::Get().SetSuspended(true);
    Report(type, AdReport::Displayed);
    ReportImpression(type, ad, placement);
}

// Moves the card on by its age on the device clock, the one `shownAt` was taken from. An
// interstitial closes at 1.5 seconds. A rewarded card pays at 3 seconds and closes in the same
// step, except under AdOutcome::Manual, where it waits for CloseCard.
void LocalAds::RunCard() {
    if (!card) return;
    const bool paysReward = card->type == AdsType::Rewarded;
    const float length = paysReward ? kRewardSeconds : kCardSeconds;
    const float age = float(Time::Now(Clock::Device) - card->shownAt);
    // Comes before the reward, so a skipped card pays nothing even if one long frame takes its age
    // from 0.1 to 3.5 seconds.
    if (Outcome() == AdOutcome::Skip && age >= kSkipSeconds) return CloseCard();
    card->face->ShowProgress(age, length);
    if (age < length) return;
    // The exchange makes the reward a single report, although a card left open passes here at
    // every step. It is queued ahead of the Closed report.
    if (paysReward && !std::exchange(card->isRewarded, true)) Report(card->type, AdReport::RewardReceived);
    if (!paysReward || Outcome() != AdOutcome::Manual) CloseCard();
}

void LocalAds::CloseCard() {
    // Makes a second call harmless. The card's type is still needed for the report below, so the
    // reset comes after it.
    if (!card) return;
    card->face->Object().SetActive(false).Destroy();
    Report(card->type, AdReport::Closed);
    card.reset();
    Engine::Get().SetSuspended(false);
}

void LocalAds::CreateInline(AdsType type, std::string_view unitId, AdPlace place) {
    slots[type].place = place;
    Load(type, unitId);
}

void LocalAds::MoveInline(AdsType type, AdPlace place) {
    Slot& slot = slots[type];
    slot.place = place;
    if (slot.shown) InlineAds::Move(*slot.shown, place);
}

void LocalAds::SetInlineVisible(AdsType type, bool visible) {
    slots[type].isWanted = visible;
    RefreshInline(type);
}

std::optional<Box2> LocalAds::InlineBounds(AdsType type) const {
    const auto slot = slots.find(type);
    if (slot == slots.end() || !slot->second.shown) return std::nullopt;
    return InlineAds::Bounds(*slot->second.shown);
}

void LocalAds::SetBannerExtra(std::string_view key, std::string_view value) {
    // Only the exact text "true" turns this on; other keys are ignored. The look is passed on when
    // a banner is built, so set it before the banner is shown.
    if (key == "adaptive_banner") bannerLook.isAdaptive = value == "true";
}

// Brings what is on screen in line with the slot: a card stands exactly when it is both wanted and
// filled. Hiding keeps the fill, so showing again needs no new Load, but it takes the next ad and
// reports another impression.
void LocalAds::RefreshInline(AdsType type) {
    Slot& slot = slots[type];
    if (bool(slot.shown) == (slot.isWanted && slot.isFilled)) return;
    if (slot.shown) return std::exchange(slot.shown, nullptr)->SetActive(false).Destroy();
    const HouseAd& ad = HouseAds::Get().Next();
    slot.shown = type == AdsType::Banner ? InlineAds::Banner(ad, bannerLook) : InlineAds::Rectangle(ad);
    // Kept so that ReplacePlayedInline can tell which ad is standing there.
    slot.ad = &ad;
    InlineAds::Move(*slot.shown, slot.place);
    ReportImpression(type, ad, "");
}

void LocalAds::ReplacePlayedInline() {
    for (auto& [type, slot] : slots) {
        if (!slot.shown || !slot.ad || !HouseAds::Get().IsPlaying(*slot.ad)) continue;
        // Emptying `shown` first is what makes RefreshInline build a new card. The slot's key
        // already exists, so the map does not grow while it is being walked.
        std::exchange(slot.shown, nullptr)->SetActive(false).Destroy();
        RefreshInline(type);
    }
}

#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "engine/base/Box2.h"
#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "services/ads/AdsTypes.h"

/// What the service tells of an ad.
enum class AdReport { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardReceived, Closed };

/// Where a banner or a medium rectangle sits: at an anchor, or with its top left corner so many
/// density-independent units from the screen's.
using AdPlace = std::variant<ScreenAnchor, Vec2>;

/// In density-independent units.
inline const Vec2 kBannerSize{320, 50};
inline const Vec2 kMRECSize{300, 250};

/// The ads mediation service. It answers through its signals, never from inside a call.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual std::string_view Name() const = 0;
    virtual std::string CountryCode() const = 0;
    virtual void Initialize(std::string_view sdkKey) = 0;
    virtual void ShowMediationDebugger() = 0;

    // Full-screen ads. Each load is good for one showing.
    virtual void Load(AdsType type, std::string_view unitId) = 0;
    virtual bool IsReady(AdsType type) const = 0;
    virtual void ShowFullScreen(AdsType type, std::string_view placement) = 0;

    // The banner and the medium rectangle, which load when they are created and start hidden.
    virtual void CreateInline(AdsType type, std::string_view unitId, AdPlace place) = 0;
    virtual void MoveInline(AdsType type, AdPlace place) = 0;
    virtual void SetInlineVisible(AdsType type, bool visible) = 0;
    virtual void SetBannerExtra(std::string_view key, std::string_view value) = 0;
    virtual void SetBannerBackground(Color color) = 0;
    /// Where a banner or medium rectangle on the screen lies, in pixels; nothing while it is not shown.
    virtual std::optional<Box2> InlineBounds(AdsType) const { return std::nullopt; }

    Signal<> onInitialized;
    Signal<AdsType, AdReport> onReport;
    Signal<AdsType, const AdImpression&> onPaid;
};

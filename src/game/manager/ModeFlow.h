// All that the hub knows of a mode. Each mode implements it once, and app/ registers it.
#pragma once

#include <memory>
#include <vector>

#include "game/Forward.h"
#include "game/data/GameEnums.h"

class GameManager;

class ModeFlow {
public:
    virtual ~ModeFlow() = default;

    // What the mode brings, asked once each, in this order.
    /// At launch: reads its tables, fills in its templates, and registers its scenes and debug entries.
    virtual void Load(GameManager&) {}
    /// While the hub is built: adds its panels below the manager's object and links them.
    virtual void BuildPanels(UIManager&) {}
    /// While the player is built: adds and links the parts that the mode needs on them.
    virtual void EquipPlayer(Player&) {}
    /// The picture on its card.
    virtual TexturePtr CardPicture() const { return nullptr; }

    // What happens in this mode when...
    /// ...its card is tapped, or a portal leads to it.
    virtual void OnSelect() {}
    /// ...the player goes home; the hub then resets the player, the camera and the shared panels.
    virtual void OnHome() {}
    virtual void OnSettingsOpened() {}
    virtual void OnSettingsClosed() {}
    /// ...the win panel is left with `gold` to pay, which is already doubled if `doubled`.
    virtual void OnWinContinued(int /*gold*/, bool /*doubled*/) {}
    virtual void OnRetry() {}
    /// Whether the lose panel shows its skip button.
    virtual bool OffersSkip() const { return false; }
    /// ...the lose panel's skip is tapped; the panel then closes. Throws in a mode that has no rule for it.
    virtual void OnSkip();
    virtual void OnRevive() {}
    virtual void OnReviveDeclined() {}

    // Told to every mode, for the parts that it keeps on the player.
    virtual void OnHomeScreenShown() {}
    virtual void OnHomeScreenLeft() {}
};

namespace Modes {
/// Registering no flow withdraws the mode: its card says it is still to come.
void Register(GameType type, std::unique_ptr<ModeFlow> flow);
bool IsOffered(GameType type);
/// For None, and for a mode that is not offered, a flow in which nothing happens.
ModeFlow& Of(GameType type);
/// In order of GameType.
std::vector<ModeFlow*> All();
} // namespace Modes

// The prison escape, on the hub's side: it lives while the prison's scene is loaded, readies the shared
// player for it, and knows the scene's checkpoint list and map zones once they have registered.
#pragma once

#include "game/Forward.h"
#include "game/manager/GameBase.h"

namespace Lockbreak_reskin {
class CheckPointController;
class MapController;
} // namespace Lockbreak_reskin

class IronwardController final : public GameBase<IronwardController> {
public:
    IronwardController() : GameBase(GameType::Ironward) {}

    /// The player without its bar and marker, with its stored weapon, under the prison's tuning.
    void SetConfigPlayer();
    /// Not called: entering the prison sends no level report.
    void LoadGame() override { GameBase::LoadGame(); }

    Ref<Lockbreak_reskin::CheckPointController> checkPointController;
    Ref<Lockbreak_reskin::MapController> mapController;

private:
    void OnStart() override { SetConfigPlayer(); }
    void OnAppQuit() override;
};

/// Puts the player's prison tuning on when a scene starts in the play state of no mode.
class NormalModeController final : public Component {
public:
    Ref<Player> player;

private:
    void OnStart() override;
};

// An arch in the town that leads into another mode: walking through it leaves Craft Haven as the home
// button would, and starts that mode at once.
#pragma once

#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"

/// The modes that a portal can start, in the order in which they stand in the town.
inline constexpr GameType kPortalModes[] = {GameType::Skyvault, GameType::LavaMode, GameType::Ironward,
                                            GameType::ToiletWar, GameType::ColorRun};

class PortalTele final : public Component {
public:
    ::GameType gameType = GameType::None;

private:
    void OnTriggerEnter(Collider& other) override;
};

// The recipes of the prison's pooled things and of its parts on the player.
#pragma once

#include "engine/scene/Component.h"
#include "game/Forward.h"

namespace Lockbreak_reskin {
/// Carries a fire ball along the way its parent faces, until its time is up.
class FireBallFlight final : public Component {
public:
    /// Metres a second.
    static constexpr float kSpeed = 1.3f;

private:
    void OnUpdate() override;
};

/// The fruit shot and the fire ball.
void FillPrisonTemplates(Pool& pool);
/// The weapons in the player's hands.
void AddPlayerWeapons(Player& player);
/// The mode's card: the cell, its bars and the way out.
TexturePtr PrisonCardPicture();
} // namespace Lockbreak_reskin

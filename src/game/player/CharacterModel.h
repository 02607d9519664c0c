// The figure of the player and of every human bot: 1.8 m tall, its origin at its feet, facing +z.
//
// Its bones, for constraints: Body > Hips > Chest > Head; Chest > ArmL > ForearmL > HandL;
// Hips > LegL > ShinL > FootL; and the same with R. Its controller is content/clips/character.json.
#pragma once

#include "engine/scene/Component.h"
#include "game/player/AnimationEvent.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerOutFit.h"

enum class CharacterRole : std::uint8_t {
    Player,  ///< Wears what the wardrobe says, and has the player's props. Also the bike's rider.
    Preview, ///< Also tries on what is selected in the shop.
    Bot,     ///< A random outfit, whenever it is enabled.
    Extra,   ///< The base figure, until told otherwise through `outFit`; it needs no GameManager.
};

/// Where a prop can be fixed. A prop faces +z like the character at rest, so a handle runs along z.
enum class Socket : std::uint8_t {
    HandL,
    HandR,
    Back,  ///< Between the shoulders. The bag makes way for a prop that shows here.
    Hat,   ///< The top of the head.
    Front, ///< Between the hands of the carrying pose.
};

/// The parts of one character. Clip events arrive, through OnMessage, on this component's object.
class CharacterModel final : public Component {
public:
    Ref<Animator> animator;
    Ref<PlayerAnimator> playerAnimator;
    Ref<PlayerOutFit> outFit;
    /// Where the clips' events arrive.
    Ref<AnimationEvent> animationEvent;
    /// A Player's props, hidden at first. Its box and ladder are with `playerAnimator`.
    Ref<SceneObject> jetpack, basketball, shield;

    SceneObject& At(Socket socket) const;
    /// Adds a model there, hidden. content/models/character/props.json has some that fit the clips.
    SceneObject& AddProp(Socket socket, std::string_view model) const;
};

/// A new child of `parent`: a dressed, animated character with a shadow under it. PlayerAnimator drives
/// only the controller "character"; "guard" has the parameters of the prison's guards.
CharacterModel& AddCharacter(SceneObject& parent, CharacterRole role, std::string_view controller = "character");

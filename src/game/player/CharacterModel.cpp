/*
 * Builds a character as one object that carries its model, shadow, animator, outfit and event
 * receiver, links these parts to each other, and then adds what the role needs. Props hang hidden
 * from sockets, which are found in the model by the names of the Socket values. Showing or hiding
 * a prop on the back makes it check anew whether the bag may show.
 */
#include "game/player/CharacterModel.h"

#include "engine/animation/Animator.h"
#include "engine/base/EnumNames.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/data/AnimatorParameters.h"
#include "game/player/AllyOutFit.h"

namespace {

/// Hides the bag while any prop on the back is showing.
class BackProp final : public Component {
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }

    // Looks at all props on the back instead of only the one that changed. If two are showing and
    // one is hidden, the other still keeps the bag away; the bag returns when the last is hidden.
    void Refresh() {
        SceneObject& back = *Object().Parent();
        back.Parent()->Child("Bag").SetActive(std::ranges::none_of(back.Children(), &SceneObject::IsActiveSelf));
    }
};

// Writes to `playerAnimator`, so AddCharacter has to link that before it calls this.
void AddPlayerProps(CharacterModel& character) {
    character.jetpack = character.AddProp(Socket::Back, "worn_jetpack");
    character.basketball = character.AddProp(Socket::HandR, "held_basketball");
    // The shield hangs from the character itself and not from a socket, so it does not follow a
    // single bone.
    character.shield = AddModel(character.Object(), "shield_bubble").SetActive(false);
    character.shield->Get<MeshRenderer>().castsShadow = false;
    character.playerAnimator->box = character.AddProp(Socket::Front, "held_box");
    character.playerAnimator->ladder = character.AddProp(Socket::Front, "held_ladder");
}

} // namespace

SceneObject& CharacterModel::At(Socket socket) const { return Object().Child(EnumName(socket)); }

SceneObject& CharacterModel::AddProp(Socket socket, std::string_view model) const {
    SceneObject& prop = AddModel(At(socket), model).SetActive(false);
    // Only props on the back compete with the bag, so the other sockets need no such component.
    if (socket == Socket::Back) prop.Add<BackProp>();
    return prop;
}

CharacterModel& AddCharacter(SceneObject& parent, CharacterRole role, std::string_view controller) {
    // Lives until the function returns, so the scope spans both the adding of the parts and their
    // linking.
    const BuildScope building;
    SceneObject& object = AddModel(parent, "character");
    object.Add<BlobShadow>();

    auto& character = object.Add<CharacterModel>();
    character.animator = object.Add<Animator>(controller);
    // The outfit takes the animator in its constructor, so the animator has to be added first.
    character.outFit = object.Add<PlayerOutFit>(*character.animator);
    character.playerAnimator = object.Add<PlayerAnimator>();
    character.playerAnimator->animator = character.animator;
    character.playerAnimator->outFit = character.outFit;
    // Everything but the Player counts as a bot to the animator, including the shop's preview.
    character.animator->SetDefault(AnimatorParameters::IS_BOT, role != CharacterRole::Player);
    character.animationEvent = object.Add<AnimationEvent>();

    switch (role) {
    case CharacterRole::Player:
        character.outFit->charactorType = CharactorType::Player;
        AddPlayerProps(character);
        break;
    case CharacterRole::Preview:
        character.outFit->charactorType = CharactorType::Player;
        character.outFit->IsPreview = true;
        // The shop can be open while the game is paused.
        character.animator->clock = Clock::Real;
        break;
    case CharacterRole::Bot:
        character.outFit->charactorType = CharactorType::Ally;
        // When enabled, this part reads the shop table through GameManager, so a Bot can be
        // enabled only once that exists.
        object.Add<AllyOutFit>().playerOutFit = character.outFit;
        break;
    // Keeps the outfit's own default type and gets no AllyOutFit, so nothing here dresses it at
    // random.
    case CharacterRole::Extra: break;
    }
    return character;
}

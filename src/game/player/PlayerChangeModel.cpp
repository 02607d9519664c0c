/*
 * Clip events switch the hammer, its hit boxes and its trail, while a ray cast each frame by
 * anyone but a seeker outlines a prop and remembers its kind in `indexModel`. ActivateItemWithEnum
 * later turns that number into one of the forms in `listModel`, so GetModelChildren has to fill
 * the list first. The lists of hit boxes and trails likewise have to be filled before a swing, or
 * its events find nothing to switch. A touch by a tagged hammer stuns a hider and, after a delay,
 * ends the round.
 */
#include "game/player/PlayerChangeModel.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particles/Trail.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "game/data/AnimatorParameters.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/player/Player.h"
#include "modes/hide_and_seek/HASMapSetUp.h"
#include "modes/hide_and_seek/HideAndSeekController.h"

void Hammer::SetActive(bool isActive) {
    if (boxCollider) boxCollider->SetEnabled(isActive);
}

void PlayerChangeModel::OnCreate() {
    // `player`, its model and the model's `animationEvent` must be set by now. Hammer, hit window
    // and trail have a pair of events each, so a clip can time them separately.
    AnimationEvent& events = *player->model->animationEvent;
    events.Connect("OpenHammer", *this, [this] { ActiveHammer(true); });
    events.Connect("CloseHammer", *this, [this] { ActiveHammer(false); });
    events.Connect("StartPlayerAttack", *this, [this] { StartAttack(); });
    events.Connect("EndPlayerAttack", *this, [this] { EndAttack(); });
    events.Connect("ActiveTrail", *this, [this] { ActiveHammerTrail(true); });
    events.Connect("DeactiveTrail", *this, [this] { ActiveHammerTrail(false); });
}

void PlayerChangeModel::GetModelChildren(int mapType) {
    // Emptied before the check, so a bad `mapType` leaves no forms rather than those of the
    // previous map.
    listModel.clear();
    if (mapType < 0 || mapType >= int(listParent.size()) || !listParent[std::size_t(mapType)]) {
        Log::Error("Invalid mapType or parent object not found.");
        return;
    }
    for (SceneObject* child : listParent[std::size_t(mapType)]->Children()) {
        if (ItemMorph* form = child->Find<ItemMorph>()) listModel.emplace_back(*form);
    }
}

// Shows at most one form, as it compares addresses. Null equals no live form, which is how
// UnActiveModel hides them all.
void PlayerChangeModel::ShowForm(const ItemMorph* form) {
    for (const Ref<ItemMorph>& each : listModel) {
        if (each) each->Object().SetActive(each.Get() == form);
    }
}

void PlayerChangeModel::RandomObjMorph() {
    const HideAndSeekController* controller = HideAndSeekController::Instance.Get();
    if (!controller || !controller->mapSetUp) {
        Log::Error("HideAndSeekController or mapSetUp is not initialized.");
        return;
    }
    const MapType round = controller->mapSetUp->mapType;
    std::vector<ItemMorph*> ofTheMap;
    for (const Ref<ItemMorph>& form : listModel) {
        if (form && form->mapType == round) ofTheMap.push_back(form.Get());
    }
    // Drawing among the forms of the map is the same as drawing until one of the map comes up, and ends.
    if (ofTheMap.empty()) return;
    ShowForm(Random::Pick(ofTheMap));
}

void PlayerChangeModel::ActivateItemWithEnum() {
    // Counts from 1, because 0 is the kind `none`: a prop of kind Obj3 gives 3 and shows
    // `listModel[2]`. The form is found by its place in the list, not by its own `objMorph`, so
    // the order of the list matters.
    if (indexModel > 0 && indexModel <= int(listModel.size())) {
        ShowForm(listModel[std::size_t(indexModel - 1)].Get());
    } else {
        Log::Error("Index out of range: {0}", indexModel);
    }
}

void PlayerChangeModel::UnActiveModel() { ShowForm(nullptr); }

void PlayerChangeModel::ActiveHammer(bool isActive) {
    for (const Ref<SceneObject>& hammer : objHammerModel) hammer->SetActive(isActive);
    for (const Ref<SceneObject>& hammer : objHammerModel2) hammer->SetActive(!isActive);
}

void PlayerChangeModel::UnActiveHammer() {
    for (const Ref<SceneObject>& hammer : objHammerModel) hammer->SetActive(false);
    for (const Ref<SceneObject>& hammer : objHammerModel2) hammer->SetActive(false);
}

void PlayerChangeModel::SetEnumForObjectChild(int numberStart, int numberEnd) {
    // Ends with the list or the range, whichever is shorter: from 5 to 7 with four forms, the
    // first three become Obj5, Obj6 and Obj7 and the fourth keeps its kind.
    for (std::size_t i = 0; i < listModel.size() && numberStart + int(i) <= numberEnd; ++i) {
        listModel[i]->objMorph = ::ObjMorph(numberStart + int(i));
    }
}

void PlayerChangeModel::GetBoxForHammer() {
    for (const Ref<SceneObject>& hammer : objHammerModel) {
        if (auto* box = hammer->FindInChildren<BoxCollider>(Search::All)) listBoxCollider.emplace_back(*box);
    }
}

void PlayerChangeModel::GetAllTrailInHammer() {
    listTrail.clear();
    for (const Ref<SceneObject>& hammer : objHammerModel) {
        if (auto* trail = hammer->FindInChildren<Trail>(Search::All)) listTrail.emplace_back(*trail);
    }
}

void PlayerChangeModel::ActiveBoxCollider(bool isActive) {
    for (const Ref<BoxCollider>& box : listBoxCollider) box->SetEnabled(isActive);
}

void PlayerChangeModel::ActiveHammerTrail(bool isActive) {
    for (const Ref<Trail>& trail : listTrail) trail->SetEnabled(isActive);
}

void PlayerChangeModel::StartAttack() {
    // OnTriggerEnter reacts to the tag, so a box counts as a hammer only between this call and
    // EndAttack.
    for (const Ref<BoxCollider>& box : listBoxCollider) {
        box->SetEnabled(true);
        box->Object().SetTag(Tag::Hammer);
    }
}

void PlayerChangeModel::EndAttack() {
    effectAttack->SetActive(true);
    for (const Ref<BoxCollider>& box : listBoxCollider) {
        box->SetEnabled(false);
        box->Object().SetTag(Tag::Untagged);
    }
    DelayedCall(kAttackEffectSeconds, [this] { effectAttack->SetActive(false); });
}

SceneObject* PlayerChangeModel::CurrentHit() const { return currenthit ? &currenthit->Object() : nullptr; }

void PlayerChangeModel::OnUpdate() {
    // A player without a role aims as a hider does. For a seeker the highlight and `indexModel`
    // stay as they were.
    if (playerType != HASPlayerType::seeker) Aim();
}

void PlayerChangeModel::ClearHighlight() {
    // The width has to go to 0 while the outline can still be reached.
    if (currenthit) currenthit->width = 0;
    currenthit = {};
}

void PlayerChangeModel::Aim() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const SceneObject& eye = camera->Object();
    const std::optional<RaycastHit> hit =
        Physics::Raycast(eye.Position(), Normalized(eye.Forward()), distanceRay, QueryFilter(layerMask));
    if (!hit) {
        // Looking away ends the highlight but leaves `indexModel`, so the last prop aimed at can
        // still be taken.
        ClearHighlight();
        return;
    }
    SceneObject& object = hit->collider->Object();
    // When the aim passes straight from one object to another, the branch for a miss never runs,
    // so the old outline has to be cleared here.
    if (currenthit && &currenthit->Object() != &object) ClearHighlight();
    const ItemMorph* item = object.Find<ItemMorph>();
    if (item) indexModel = int(item->objMorph);
    if (Outline* outline = object.Find<Outline>()) {
        outline->width = kAimOutline;
        // Tested before `currenthit` is replaced, so the line is logged once when the aim reaches
        // a prop and not in every frame that it rests there.
        if (item && currenthit.Get() != outline) Log::Info("Raycast hit item with enum: {0}", EnumName(item->objMorph));
        currenthit = *outline;
    }
}

void PlayerChangeModel::OnTriggerEnter(Collider& other) {
    if (playerType != HASPlayerType::hidder || !other.HasTag(Tag::Hammer)) return;
    Player& hero = *player;
    if (hero.isDie) return;
    // Set at once, as the test above relies on it: a second hammer box that touches the player
    // finds `isDie` true and does not run the catch again.
    hero.isDie = hero.isCannotMove = true;
    effectPow->SetActive(true);
    objSmoke->SetActive(true);
    objStun->SetActive(true);
    // The prop form gives way to the body before the stun is played on it.
    modelMorph->SetActive(false);
    modelPlayer->SetActive(true);
    hero.playerAnimator->PlayerStun();
    Game::PlaySfx(SoundName::SfxDie);
    if (HideAndSeekController::Instance) HideAndSeekController::Instance->mapSetUp->OnPlayerCaught();
    DelayedCall(kCaughtSeconds, [this] {
        effectPow->SetActive(false);
        objSmoke->SetActive(false);
        objStun->SetActive(false);
        // The player may have gone home meanwhile.
        if (HideAndSeekController* controller = HideAndSeekController::Instance.Get()) {
            controller->mapSetUp->hideAndSeekState = HideAndSeekState::SeekerWin;
            controller->mapSetUp->ReturnAllToPool();
        }
    });
}

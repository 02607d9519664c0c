/*
 * Dresses a character through one view per accessory slot, all on the same skeleton, and switches
 * between two figures: the ordinary slots together, or the Premium slot alone. Items come from the
 * saved profile, from shop events or from direct calls. Wear and ResetOutFit first set the items,
 * then repaint the tone, then let SetAnimator choose the figure and raise the two signals. The
 * views share one skin material, so setting a skin recolors it and a painted tone has to go on
 * afterwards.
 */
#include "game/player/PlayerOutFit.h"

#include "engine/animation/Animator.h"
#include "engine/base/EnumNames.h"
#include "engine/render/Model.h"
#include "game/events/GameEvents.h"
#include "game/manager/Game.h"

PlayerOutFit::PlayerOutFit(Animator& animator) : animatorCur(animator), _skin(Material::Plain(kWhite)) {
    for (const AccessoryType type : EnumValues<AccessoryType>())
        _unitViews.try_emplace(type, animator.Object(), _skin).first->second.SetSkin(type, 0);
}

void PlayerOutFit::OnEnable() {
    // The type is read only at enabling: a figure that becomes a Player later gets no listeners
    // until it is enabled again.
    if (charactorType != CharactorType::Player) return;
    EventManager::Instance().AddListener(*this, &PlayerOutFit::OnOutFitChange);
    if (IsPreview) EventManager::Instance().AddListener(*this, &PlayerOutFit::OnOutFitPreView);
    ResetOutFit();
}

void PlayerOutFit::OnDisable() {
    EventManager::Instance().RemoveListener(*this, &PlayerOutFit::OnOutFitChange);
    EventManager::Instance().RemoveListener(*this, &PlayerOutFit::OnOutFitPreView);
}

void PlayerOutFit::ResetOutFit() {
    if (charactorType != CharactorType::Player) return;
    // The base figure is dressed even under a Premium outfit, which may come off at any moment.
    int premium = 0;
    for (auto& [type, view] : _unitViews) {
        const AccessoryUnit* worn = Game::Profile().ShopProfile.GetProfileUsing(type);
        // A slot with nothing worn keeps the item it already shows; for Premium, the id stays 0
        // and the base figure is chosen below.
        if (!worn) continue;
        view.SetSkin(type, worn->ID);
        if (type == AccessoryType::Premium) premium = worn->ID;
    }
    // Has to follow the loop, because the Skin slot has just written its own color into the shared
    // material.
    PaintSkinTone();
    SetAnimator(AccessoryType::Premium, premium);
}

void PlayerOutFit::Wear(AccessoryType type, int id) {
    const auto view = _unitViews.find(type);
    if (view == _unitViews.end()) return;
    view->second.SetSkin(type, id);
    PaintSkinTone();
    SetAnimator(type, id);
}

void PlayerOutFit::SetSkinTone(std::optional<Color> tone) {
    _skinTone = tone;
    if (tone) return PaintSkinTone();
    // The skin worn, or the one that every figure starts in.
    const AccessoryUnit* worn = Game::Profile().ShopProfile.GetProfileUsing(AccessoryType::Skin);
    // SetSkin writes the skin's color even when the model is unchanged, and that is what removes
    // the tone.
    _unitViews.at(AccessoryType::Skin).SetSkin(AccessoryType::Skin, worn ? worn->ID : 0);
}

void PlayerOutFit::PaintSkinTone() {
    if (_skinTone) _skin->color = *_skinTone;
}

void PlayerOutFit::WearCostume(std::string_view model) {
    // The costume takes over the Premium view, so it stays there until that slot is given another
    // model.
    _unitViews.at(AccessoryType::Premium).SetModel(Models::Get(model));
    ShowFigure(true);
}

void PlayerOutFit::SetAnimator(AccessoryType type, int id) {
    if (type == AccessoryType::Premium) _unitViews.at(type).SetSkin(type, id);
    // Premium with id 3 shows the Premium figure if its model exists; Premium with id 0, a missing
    // model, or a hat with id 3 brings the base figure.
    ShowFigure(type == AccessoryType::Premium && id != 0 && Models::Has(OutfitModelName(type, id)));
    onChangeAnimator(*animatorCur);
    onSkeleton();
}

void PlayerOutFit::SetAllyOutFit(AccessoryType type, int id) {
    const auto view = _unitViews.find(type);
    if (view == _unitViews.end()) return;
    view->second.SetAllySkin(type, id);
    TuckHair();
}

void PlayerOutFit::OnOutFitChange(const OutFitChangeEvent& event) {
    // A skin put on in the shop shows at once, over any tone that a mode had painted.
    if (event.type == AccessoryType::Skin) _skinTone.reset();
    Wear(event.type, event.id);
}
void PlayerOutFit::OnOutFitPreView(const OutFitPreviewEvent& event) { Wear(event.type, event.id); }

void PlayerOutFit::ShowFigure(bool isPremium) {
    for (auto& [type, view] : _unitViews) view.SetShown((type == AccessoryType::Premium) == isPremium);
    // Comes after the loop because Covers counts only a view that is shown: under a Premium figure
    // the hidden hat covers nothing, and the tuft returns.
    TuckHair();
}

// Hair that stands up is on the bone "Tuft", and would grow through whatever sits on the bone "Hat".
void PlayerOutFit::TuckHair() {
    animatorCur->Object().Child("Tuft").SetActive(!_unitViews.at(AccessoryType::Hat).Covers("Hat"));
}

void PlayerPreview::SetInfo() {
    Object().SetActive(true);
    ResetOutFit();
}

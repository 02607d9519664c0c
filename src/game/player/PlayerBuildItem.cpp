/*
 * Each frame a ray through the middle of the view moves the held preview to where it lands, or
 * hides it when it meets nothing. Turning, placing and dropping act on that same `itembag`, so
 * once it is let go there is nothing left to move. `isBuild` keeps the verdict of the latest ray,
 * and letting the preview go clears it.
 */
#include "game/player/PlayerBuildItem.h"

#include "engine/base/EnumNames.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/data/TrackingNames.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "modes/craft_haven/Furniture.h"
#include "modes/craft_haven/ui/CraftHavenPanel.h"
#include "modes/craft_haven/ui/ItemShop.h"
#include "services/tracking/TrackingManager.h"

namespace {

bool IsShopOpen() {
    const UIManager& ui = Game::Ui();
    return ui.shopItemCraftHavenPanel && ui.shopItemCraftHavenPanel->IsOpenBag();
}

} // namespace

// The part runs in every mode, but finds a bag bar only where Craft Haven has built one.
void PlayerBuildItem::OnUpdate() {
    UIManager& ui = Game::Ui();
    if (!ui.itemSelectController || !ui.igCraftHavenPanel) return;
    const ItemSelectController& bag = *ui.itemSelectController;
    IGCraftHavenPanel& hud = *ui.igCraftHavenPanel;
    // Both controls need a held preview as well as a choice in the bar, so they vanish once
    // BuildItem or DropPreview has cleared `itembag`, even if the bar keeps its current item.
    const bool canBuild = !hud.IsFlying() && bag.currentItem != Interior::none && itembag && !IsShopOpen();
    if (hud.buildItem) hud.buildItem->SetActive(canBuild);
    if (hud.rotateItem) hud.rotateItem->SetActive(canBuild);
    // With nothing chosen no ray is cast, and a preview still held keeps its last place and
    // colour.
    if (selectedItem == 0) {
        isRaycastCheck = false;
        return;
    }
    isRaycastCheck = !IsShopOpen();
    const Camera* camera = Camera::Main();
    if (!isRaycastCheck || !camera || !itembag) return;

    const Ray ray = camera->ViewportPointToRay({0.5f, 0.5f});
    const QueryFilter buildable{layercanBuild, Triggers::Ignore}, cannotBuild{layercanNotBuild, Triggers::Ignore};
    // The second ray is cast only when this one finds nothing, so a buildable hit within range
    // wins even over a nearer forbidden surface.
    if (const auto hit = Physics::Raycast(ray.origin, ray.direction, raycastRange, buildable)) {
        UpdateItemBag(hit->point, true, greenMaterial);
    } else if (const auto blocked = Physics::Raycast(ray.origin, ray.direction, raycastRange, cannotBuild)) {
        UpdateItemBag(blocked->point, false, redMaterial);
    } else {
        itembag->Object().SetActive(false);
        isBuild = false;
    }
}

void PlayerBuildItem::UpdateItemBag(Vec3 hitPoint, bool canBuild, const MaterialPtr& material) {
    if (!itembag) return;
    itembag->Object().SetPosition(hitPoint + Vec3{0, kLift, 0});
    isBuild = canBuild;
    itembag->SetColor(material);
    itembag->Object().SetActive(true);
}

void PlayerBuildItem::RotateItem() {
    if (itembag) itembag->Object().Rotate({0, 90, 0});
}

void PlayerBuildItem::BuildItem() {
    if (!itembag) return;
    TrackingManager::TrackEvent(TrackingEvent::BUILD_ITEM, TrackingParamater::GAME_TYPE,
                                fmt::format("Interior:{}", EnumName(itembag->Interior)));
    // The colours go back before the reference is let go, as nothing here can reach the piece
    // afterwards.
    itembag->ResetColor();
    itembag = {};
    isBuild = false;
}

void PlayerBuildItem::DropPreview() {
    if (itembag) {
        itembag->SetRigidbodyKinematic(true);
        itembag->DestroyItem();
    }
    itembag = {};
    isBuild = false;
}

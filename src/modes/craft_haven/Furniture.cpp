/*
 * Reads the furniture table and switches a piece between its roles by changing its materials,
 * colliders, body and layer. ItemBag gathers these parts once in GetData, and the setters then
 * work on the gathered lists. Because pieces return to a pool, whoever takes one has to set its
 * state again.
 */
#include "modes/craft_haven/Furniture.h"

#include "engine/base/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"

RawDataItemData::RawDataItemData(const ContentNode& table)
    : bagSlots(table["bagSlots"].Within(1, 8)), adBreakSeconds(table["adBreakSeconds"].Within(5.0f, 600.0f)),
      adBreakGold(table["adBreakGold"].Within(0, 10000)) {
    for (const ContentNode& row : table["items"].Items()) {
        rawDataItems.push_back({.Id = row["Id"].Within(1, 1000),
                                .Interior = row["Interior"].As<::Interior>(),
                                .Gold = row["Gold"].Within(0, 100000),
                                .Quantity = row["Quantity"].Within(0, 1000),
                                .Cup = row["Cup"].Within(0, 1000)});
    }
}

const RawDataItem* RawDataItemData::Find(::Interior type) const {
    // The first row of a kind wins. The pointer leads into rawDataItems, so it holds only while
    // that list is unchanged.
    const auto row = std::ranges::find(rawDataItems, type, &RawDataItem::Interior);
    return row == rawDataItems.end() ? nullptr : &*row;
}

void ItemBag::GetData() {
    // Cleared so that a repeated call does not list parts twice. Call it while the piece shows its
    // own colours, as the current materials become the ones ResetColor restores.
    listColor.clear();
    boxColliders.clear();
    for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>(Search::All)) {
        listColor.push_back({*renderer, renderer->material});
    }
    for (BoxCollider* collider : Object().FindAllInChildren<BoxCollider>(Search::All))
        boxColliders.emplace_back(*collider);
    if (Rigidbody* body = Object().Find<Rigidbody>()) rb = *body;
}

void ItemBag::SetColor(const MaterialPtr& material) {
    for (const ItemColor& part : listColor) {
        // Changes the renderer but not the remembered material, which is what makes ResetColor
        // possible.
        if (part.meshRenderer) part.meshRenderer->material = material;
    }
}

void ItemBag::ResetColor() {
    for (const ItemColor& part : listColor) {
        if (part.meshRenderer) part.meshRenderer->material = part.materials;
    }
}

void ItemBag::SetTriggerBoxCollider(bool isTrigger) {
    for (const Ref<BoxCollider>& collider : boxColliders) {
        if (collider) collider->SetTrigger(isTrigger);
    }
}

void ItemBag::SetRigidbodyKinematic(bool isKinematic) {
    if (!rb) return;
    // SetFixed may have disabled the body, so it is enabled again first. For a fixed piece,
    // SetFixed must therefore come after this call.
    rb->SetEnabled(true);
    rb->SetKinematic(isKinematic);
}

void ItemBag::SetFixed() {
    if (rb) rb->SetEnabled(false);
}

void ItemBag::DestroyItem() { Game::Pool().ReturnItem(Object()); }

void ItemBag::SetIgnoreRaycast(bool value) {
    isIgnoreRaycast = value;
    // Children change too, since their colliders can be hit as well. Switching back puts the whole
    // piece on Default.
    Object().SetLayerWithChildren(value ? Layer::Ignore_Raycast : Layer::Default);
}

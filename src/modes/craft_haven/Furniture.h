// The furniture of Craft Haven: its table of prices, and the piece itself, which is in turn a coloured
// preview in the player's hands, a placed piece that falls onto its floor, and a stored one that stays put.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/data/Interior.h"
#include "game/profiles/CraftHavenProfiler.h"

class BoxCollider;
class ContentNode;
class MeshRenderer;
class Rigidbody;

/// How a cell of the shop or the bag looks.
enum class ItemSelectType : std::uint8_t { none, emty, selectItem, selectItemBag };

/// A row of the furniture table.
struct RawDataItem {
    /// The shop's id, which names the stored count and the picture.
    int Id = 0;
    ::Interior Interior = Interior::none;
    int Gold = 0;
    int Quantity = 0;
    /// Paid for every piece placed.
    int Cup = 0;
};

/// content/tables/craft_haven.json: the furniture, and the visit's numbers.
class RawDataItemData {
public:
    explicit RawDataItemData(const ContentNode& table);

    /// The row of that kind, or null.
    const RawDataItem* Find(Interior type) const;

    std::vector<RawDataItem> rawDataItems;
    int bagSlots = 5;
    float adBreakSeconds = 30;
    int adBreakGold = 50;
};

struct ItemColor {
    Ref<MeshRenderer> meshRenderer;
    MaterialPtr materials;
};

/// A piece of furniture. Its own colours are kept, so that the preview's green or red can be undone.
class ItemBag final : public Component {
public:
    /// Finds every renderer with its material, and every box collider, of the object and below it.
    void GetData();
    /// Every renderer shows that one material.
    void SetColor(const MaterialPtr& material);
    void ResetColor();
    void SetTriggerBoxCollider(bool isTrigger);
    void SetRigidbodyKinematic(bool isKinematic);
    /// Part of the scenery: it stays where it stands, and costs the physics nothing.
    void SetFixed();
    /// Back to the pool.
    void DestroyItem();
    void SetInfo(::Interior type) { Interior = type; }
    void SetInfo(const CraftHavenInfoProfile& profile) { Profile = profile; }
    /// On the layer that rays pass through, so that the builder's ray does not hit its own preview.
    void SetIgnoreRaycast(bool value);

    std::vector<ItemColor> listColor;
    std::vector<Ref<BoxCollider>> boxColliders;
    Ref<Rigidbody> rb;
    ::Interior Interior = Interior::none;
    /// Its stored record, once it has one.
    std::optional<CraftHavenInfoProfile> Profile;
    bool isIgnoreRaycast = false;

private:
    void OnCreate() override { GetData(); }
};

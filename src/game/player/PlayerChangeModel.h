// The player's side of Hide and Seek: its role, the prop forms that a hider takes, the aim at the prop
// in front of the camera, the hammer that a seeker swings, and being caught. It lives on the persistent
// player and runs in every mode; outside Hide and Seek its aim finds nothing and its forms stay hidden.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Forward.h"
#include "game/player/PlayerOutFit.h"

class BoxCollider;
class Outline;
class Trail;
class ParticleSystem;

/// The player's role in a round.
enum class HASPlayerType : std::uint8_t { none, hidder, seeker };
/// The index of a round's map in every per-map list.
enum class MapType : std::uint8_t { map1, map2, map3 };
/// Who swings a hammer.
enum class CharType : std::uint8_t { player, bot };

/// The kinds of prop. Each map has kinds of its own, and a map's forms are ordered by this value.
enum class ObjMorph : std::uint8_t {
    none,
    Obj1,
    Obj2,
    Obj3,
    Obj4,
    Obj5,
    Obj6,
    Obj7,
    Obj8,
    Obj9,
    Obj10,
    Obj11,
    Obj12,
    Obj13,
    Obj14,
    Obj15,
    Obj16,
    Obj17,
    Obj18,
    Obj19,
    Obj20,
    Obj21,
    Obj22,
    Obj23,
    Obj24,
    Obj25,
    Obj26,
    Obj27,
    Obj28,
    Obj29,
    Obj30,
    Obj31,
    Obj32,
    Obj33,
    Obj34,
    Obj35,
    Obj36,
    Obj37,
    Obj38,
    Obj39,
    Obj40,
    Obj41,
    Obj42,
    Obj43,
    Obj44,
    Obj45,
    Obj46,
    Obj47,
    Obj48,
    Obj49,
    Obj50,
    Obj51,
    Obj52,
    Obj53,
    Obj54,
};

/// The kind of a prop of a map, and of each of the player's prop forms.
class ItemMorph final : public Component {
public:
    ::ObjMorph objMorph = ::ObjMorph::none;
    ::MapType mapType = ::MapType::map1;

    ::ObjMorph ObjMorph() const { return objMorph; }
    void ObjMorph(::ObjMorph value) { objMorph = value; }
    ::MapType MapType() const { return mapType; }
    void MapType(::MapType value) { mapType = value; }
};

/// The hit object of a hammer. Its collider is on from the start.
class Hammer final : public Component {
public:
    void SetActive(bool isActive);
    ::BoxCollider& BoxCollider() const { return *boxCollider; }

    Ref<::BoxCollider> boxCollider;

private:
    void OnStart() override { SetActive(true); }
};

/// Who swung the hammer whose hit object this is, to name the seeker of a catch.
class HammerType final : public Component {
public:
    CharType charType = CharType::player;
};

/// On a hammer object; nothing reads it.
class HammerItemType final : public Component {
public:
    ::CharactorType charactorType{};
};

class PlayerChangeModel final : public Component {
public:
    /// Fills `listModel` with the forms of that map.
    void GetModelChildren(int mapType);
    /// The same fill, for the helpers that set the forms up.
    void GetChildObjects(int mapType) { GetModelChildren(mapType); }
    /// Shows a random form of the round's map.
    void RandomObjMorph();
    /// Takes the form of the prop last aimed at.
    void ActivateItemWithEnum();
    /// Hides every form.
    void UnActiveModel();
    /// The swinging hammer when `isActive`, the carried one otherwise.
    void ActiveHammer(bool isActive);
    /// Neither hammer.
    void UnActiveHammer();

    // Helpers that set the forms and the hammers up.
    /// Form i gets the kind `numberStart` + i, while that is at most `numberEnd`.
    void SetEnumForObjectChild(int numberStart, int numberEnd);
    void GetBoxForHammer();
    void GetAllTrailInHammer();
    void ActiveBoxCollider(bool isActive);
    void ActiveHammerTrail(bool isActive);
    /// The hit window of the player's swing, opened and closed by the clip's events.
    void StartAttack();
    void EndAttack();

    HASPlayerType PlayerType() const { return playerType; }
    void PlayerType(HASPlayerType value) { playerType = value; }
    /// The prop that is highlighted, or null.
    SceneObject* CurrentHit() const;
    const std::vector<Ref<Trail>>& ListTrail() const { return listTrail; }

    Ref<Player> player;
    HASPlayerType playerType = HASPlayerType::none;
    LayerMask layerMask = 0;
    float distanceRay = 14;
    Ref<Outline> currenthit;
    std::vector<Ref<SceneObject>> listParent;
    std::vector<Ref<ItemMorph>> listModel;
    std::vector<Ref<SceneObject>> objHammerModel, objHammerModel2;
    std::vector<Ref<BoxCollider>> listBoxCollider;
    std::vector<Ref<Trail>> listTrail;
    Ref<SceneObject> modelPlayer, modelMorph;
    Ref<SceneObject> objSmoke, objStun, effectPow, effectAttack;
    int indexModel = 0;

    /// How wide the outline of the prop aimed at is drawn.
    static constexpr float kAimOutline = 10;

private:
    static constexpr float kCaughtSeconds = 2;
    static constexpr float kAttackEffectSeconds = 0.5f;

    void OnCreate() override;
    void OnStart() override { UnActiveHammer(); }
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void Aim();
    void ClearHighlight();
    void ShowForm(const ItemMorph* form);
};

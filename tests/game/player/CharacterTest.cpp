/*
 * Puts characters into a scene, changes them the way the game does, and judges them by what shows
 * from outside: the meshes that are live, the state the animator is in, the messages that
 * components hear. Each test gets its characters from Add and then acts on them through the shared
 * profile, an event, the outfit or the animator. Worn items are read from the renderers and not
 * from the outfit's own records, so a record that disagrees with the picture fails. Changes that
 * need the animator or a timed swing are followed by Frames or Run before anything is checked.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Model.h"
#include "game/events/GameEvents.h"
#include "game/manager/GameManager.h"
#include "game/player/CharacterModel.h"
#include "support/EngineTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using enum AccessoryType;

namespace {

struct Listener : Component {
    void OnMessage(std::string_view message) override { heard.emplace_back(message); }
    std::vector<std::string> heard;
};

class CharacterTest : public EngineTest {
protected:
    CharacterTest() { Spawn<GameManager>(); }

    static CharacterModel& Add(CharacterRole role) { return AddCharacter(SceneObject::Create("Holder"), role); }

    // Meshes are compared by address, so two characters in the same outfit give equal sets, and a
    // mesh drawn twice counts once.
    static std::set<const Mesh*> ShownMeshes(const CharacterModel& character) {
        std::set<const Mesh*> meshes;
        for (const MeshRenderer* renderer : character.Object().FindAllInChildren<MeshRenderer>()) {
            if (renderer->IsLive()) meshes.insert(renderer->mesh.get());
        }
        return meshes;
    }

    // Only the first bone that has parts is looked at, as a sign for the whole item. An item whose
    // model has no parts never counts as worn.
    static bool Wears(const CharacterModel& character, AccessoryType type, int id) {
        const std::set<const Mesh*> shown = ShownMeshes(character);
        for (const ModelBone& bone : Models::Get(OutfitModelName(type, id)).bones) {
            if (!bone.parts.empty()) return shown.contains(bone.parts.front().mesh.get());
        }
        return false;
    }

    // Buying also puts the item on, which the tests below rely on. The result of GetProfile is
    // dereferenced at once, so the id must exist in the shop.
    static void Buy(AccessoryType type, int id) {
        ShopProfile& wardrobe = Game::Profile().ShopProfile;
        wardrobe.PurchaseProcess(*wardrobe.GetProfile(type, id));
    }
};

TEST_F(CharacterTest, EveryItemOfTheShopAndEveryClipFitsTheSkeleton) {
    CharacterModel& character = Add(CharacterRole::Extra);
    for (const auto& [type, rows] : GameManager::Instance->ShopData.shopdata) {
        for (const ShopUnitData& row : rows) {
            // One character wears every row in turn. Id 0 may show no mesh, so for it only the log
            // below is checked.
            character.outFit->Wear(type, row.ID);
            EXPECT_TRUE(row.ID == 0 || Wears(character, type, row.ID)) << row.Name;
        }
    }
    EXPECT_THAT(logged, testing::IsEmpty());
    for (const char* controller : {"character", "guard"}) {
        for (const std::string& bone : AnimatorController::Load(controller)->boneNames)
            EXPECT_TRUE(character.Object().FindChild(bone)) << bone;
    }
}

TEST_F(CharacterTest, APremiumOutfitCoversTheOthersUntilOneOfThemChanges) {
    Buy(Hat, 2);
    Buy(Premium, 2);
    CharacterModel& player = Add(CharacterRole::Player);
    // The jump starts before the purchase, so the last line can show that a change of outfit
    // leaves the animator's state alone.
    player.playerAnimator->Jump(true);
    Frames(2);
    EXPECT_TRUE(Wears(player, Premium, 2));
    EXPECT_FALSE(Wears(player, Hat, 2));

    Buy(Hair, 3);
    Frames(2);
    // One purchase in an ordinary slot takes the whole premium outfit off, and the hat beneath it
    // returns without being put on again.
    EXPECT_FALSE(Wears(player, Premium, 2));
    EXPECT_TRUE(Wears(player, Hair, 3));
    EXPECT_TRUE(Wears(player, Hat, 2)) << "it was bought before the character was made";
    EXPECT_EQ(player.animator->CurrentState(), "Jump");
}

TEST_F(CharacterTest, OnlyThePreviewTriesThingsOnAndAHiddenPlayerCatchesUp) {
    CharacterModel &player = Add(CharacterRole::Player), &preview = Add(CharacterRole::Preview);
    EventManager::Instance().Raise(OutFitPreviewEvent(Shirt, 4));
    EXPECT_TRUE(Wears(preview, Shirt, 4));
    EXPECT_TRUE(Wears(player, Shirt, 0));
    preview.outFit->ResetOutFit();
    EXPECT_TRUE(Wears(preview, Shirt, 0));

    // The purchase happens while the player is inactive. No frame passes after SetActive(true), so
    // the outfit must be brought up to date within that call.
    player.Object().SetActive(false);
    Buy(Bag, 1);
    player.Object().SetActive(true);
    EXPECT_TRUE(Wears(player, Bag, 1));
    // An active jetpack takes the bag's place on the back, and the bag returns once it is put
    // away.
    player.jetpack->SetActive(true);
    EXPECT_FALSE(Wears(player, Bag, 1));
    player.jetpack->SetActive(false);
    EXPECT_TRUE(Wears(player, Bag, 1));
}

TEST_F(CharacterTest, BotsDifferAndKeepTheirOwnSkin) {
    CharacterModel &first = Add(CharacterRole::Bot), &second = Add(CharacterRole::Bot);
    EXPECT_NE(ShownMeshes(first), ShownMeshes(second));
    first.outFit->SetAllyOutFit(Skin, 5);
    second.outFit->SetAllyOutFit(Skin, 6);
    Buy(Skin, 7);
    // Three skins are in play: 5 and 6 on the bots and 7 in the profile. The first bot must still
    // have the colour of 5, so neither the other bot nor a purchase may write to its material.
    EXPECT_EQ(SlotMaterial(first.Object(), "skin")->color, Models::Get("Skin_5").slots.at("skin"));
}

TEST_F(CharacterTest, OddOrdersOfCallsEndInTheRightPose) {
    // A letter is a call; a dot lets half a second pass.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"DI", "Idle"},  {"ID", "Dead"},    {"I.D.", "Dead"},  {"M.D.I", "Run"}, {"DIM", "Run"},
        {"M.I", "Run"},  {"M.D.M", "Dead"}, {"M.mWI.", "Win"}, {"WI.I", "Idle"}, {"W.w", "Idle"},
        {"M.O.", "Win"}, {"O.M.m", "Idle"}, {"D.O", "Dead"},   {"S.I", "Idle"},  {"L.DL.I", "Idle"},
        {"J.J", "Flip"}, {"J..", "Fall"},   {"J.j.", "Idle"},  {"MJ.j", "Run"},  {"J.L", "Climb"},
    };
    for (const auto& [calls, expected] : cases) {
        // Each case has a figure of its own, so nothing carries over. In "M.D.I" the figure runs,
        // dies and is set idle, and since Moving(true) was never taken back it ends in Run. In
        // "M.D.M" moving alone does not raise the dead.
        PlayerAnimator& figure = *Add(CharacterRole::Extra).playerAnimator;
        for (const char call : calls) {
            if (call == '.') Run(0.5f);
            if (call == 'D') figure.Die();
            if (call == 'I') figure.SetIDle();
            if (call == 'S') figure.PlayerStun();
            if (call == 'O') figure.OnWin();
            if (call == 'L') figure.SetRunState(1, 0);
            if (call == 'J') figure.JumpTrigger();
            if (call == 'j') figure.Jump(false);
            if (call == 'M' || call == 'm') figure.Moving(call == 'M');
            if (call == 'W' || call == 'w') figure.SetWin(call == 'W');
        }
        // Some cases end without a dot, so the animator gets two frames to follow the last call.
        Frames(2);
        EXPECT_EQ(figure.Animator().CurrentState(), expected) << calls;
        figure.Object().DestroyNow();
    }
}

TEST_F(CharacterTest, DyingWhileStillOnALadderLiesDown) {
    CharacterModel& character = Add(CharacterRole::Extra);
    character.playerAnimator->SetRunState(1, 0);
    Run(0.5f);
    character.playerAnimator->Die();
    // The climbing call is repeated after death, and it must not stand the body up again.
    character.playerAnimator->SetRunState(1, 0);
    Run(1);
    EXPECT_LT(character.At(Socket::Hat).Position().y, 0.5f);
}

TEST_F(CharacterTest, SwingsSendTheirOwnEvents) {
    CharacterModel &player = Add(CharacterRole::Player), &bot = Add(CharacterRole::Bot);
    auto &playerHeard = player.Object().Add<Listener>().heard, &botHeard = bot.Object().Add<Listener>().heard;
    for (const WeaponType weapon : {WeaponType::None, WeaponType::Spoon, WeaponType::Pickaxe}) {
        player.playerAnimator->Attack(weapon);
        Run(1);
        // The exchange empties the list after each weapon, so every swing must send exactly this
        // pair, in this order.
        EXPECT_THAT(std::exchange(playerHeard, {}), ElementsAre("StartAttack", "EndAttack"));
    }

    // A bot comes out of its pool many times.
    bot.Object().SetActive(false).SetActive(true);
    // Both swing at the same time, so a message sent to the wrong character would turn up in the
    // other's list.
    player.playerAnimator->HideAndSeekAttack();
    bot.playerAnimator->HideAndSeekAttack();
    Run(0.9f);
    EXPECT_THAT(playerHeard, IsSupersetOf({"OpenHammer", "StartPlayerAttack", "EndPlayerAttack", "CloseHammer"}));
    EXPECT_THAT(playerHeard, Not(Contains("EndAttackBot")));
    EXPECT_THAT(botHeard, IsSupersetOf({"StartAttackBot", "EndAttackBot"}));
    EXPECT_THAT(botHeard, Not(Contains("OpenHammer")));
}

} // namespace

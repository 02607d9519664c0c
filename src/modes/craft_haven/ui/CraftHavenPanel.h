// The HUD of Craft Haven: the bag bar and the build and rotate buttons along the bottom, the camera
// views and the menu along the top, jump and use under the right thumb, and the wing offer on the left.
#pragma once

#include <vector>

#include "game/camera/FollowPlayer.h"
#include "game/events/GameEvents.h"
#include "game/ui/InGameBase.h"

class ItemSelectController;
class Text;
class ObjectCanUse;

class IGCraftHavenPanel final : public InGameBase {
public:
    void SetInfo() { Show(); }
    void Close() { Hide(); }

    /// Between the first- and the third-person view; from the top view, to the first person.
    void SetCamForT();
    /// Into the top view, which hides the move controls, and back to the third person.
    void SetCamTopDown();
    void PlayerJump();
    void OpenShop();
    void ShowLeaderBoard();
    void OnHome();
    /// Shows or hides the parts that the furniture shop covers.
    void ActiveObject(bool isActive);
    /// Shows or hides the walking controls: the bag, the aim, jump and use, and the joystick with them, which
    /// lives in the hub but steers nothing while the car or the top view has the screen.
    void ShowMoveAndSelect(bool on);

    /// Places the held preview where it stands green.
    void BuildItem();
    void RotateItem();
    /// Picks up the ball, or gets into the car, that is aimed at.
    void ClickItem();
    /// Throws the held ball.
    void Shoot();

    /// The wing offer: a rewarded ad, which turns them on.
    void UseWing();
    void TurnOnWing();
    void SetWing();
    bool IsFlying() const;
    /// While a flight button is held: 1 up, -1 down, 0 for neither.
    void Climb(float direction);

    Ref<ItemSelectController> itemSelectController;
    std::vector<Ref<SceneObject>> listObject;
    Ref<SceneObject> buildItem, rotateItem;
    Ref<SceneObject> btnJump, btnMove, btnWingReward, btnWingMove;
    Ref<SceneObject> btnMoveAndSelect, btnUse, img_LockUse, camSetting, btnShoot;
    CameraType camType = CameraType::ThirdView;

private:
    void GetIntoCar(ObjectCanUse& usable);
    void OnUpdate() override;
};

/// Adds the mode's panels below the manager, and links them.
void BuildCraftHavenPanels(UIManager& ui);
/// Shows or hides the ring that marks the player in the top view.
void ShowTopViewMark(bool on);

/// Craft Haven's own gold counter, which follows the profile. It stands in the town, on the furniture stall.
class BarPanelCrarfHaven final : public Component {
public:
    void SetInfo() { Object().SetActive(true); }
    void Close() { Object().SetActive(false); }
    void OnAddGold(const AddGoldEvent&);

    Ref<Text> txGold;
    Ref<SceneObject> icon;

private:
    void OnStart() override;
    void OnDestroy() override;
};

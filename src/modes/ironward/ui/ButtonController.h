// The prison's HUD: a button bar whose buttons and icons follow the player's weapon, carried things and
// key, the boosters bought by ad, the fruit-shoot button, the message banner, the boss bar and the
// camera's touch controls. It is the hub's, and lives for the whole run; popups hide it while they are open.
#pragma once

#include <vector>

#include "engine/ui/Control.h"
#include "game/Forward.h"
#include "game/ui/InGameBase.h"

class Image;
class Text;

namespace Lockbreak_reskin {

class BoxPickAxe;
class Damageable;
class SettingSoundUi;
class ShopUi;
class ShopUiNew;
class WifiUi;
struct MessageEvent;

/// The fruit counter on the shoot button.
class BtnShoot final : public Component {
public:
    void ShootFruit();
    void ChangeBullet(int bulletCount);

    Ref<Text> txBulletCount;

private:
    Tween bounce;
};

/// A button that cools down after each use.
class BtnCountDown final : public Component {
public:
    Ref<Image> circle_coolDown;
    float timeCoolDown = 1;
    bool isShot = true;

private:
    void OnEnable() override;
};

/// A line across the top of the screen, for two seconds.
class NotificationPanel final : public Component {
public:
    static constexpr float kShowSeconds = 2;

    Ref<Text> txmsg;
    Tween tweener;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnMessage(const MessageEvent& e);
    bool isListening = false;
};

/// The health of the two sides of a boss fight.
class UIHPBoss final : public Component {
public:
    void SetInfo(Damageable& left, Damageable& right);
    void Close();

    Ref<Image> slideLeft, slideRight;
    Ref<Damageable> ableLeft, ableRight;
};

/// Held, it lifts the player on the jetpack; a drag that starts on it still turns the camera.
class btnJetPack final : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
};

class ButtonController final : public InGameBase {
public:
    void SetInfo() { Show(); }
    void Close() { Hide(); }

    void Jump();
    void Shop();
    void Setting();
    void SkinShop();
    void ShowLeaderBoard();
    void OnPickLadderButtonPressed();
    void OnDropLadder();
    void OnOpenBoxLaundryRoom();

    void ShowPickLadderButton(bool show) { BtnPickLadder->SetActive(show); }
    void ShowDropLadderButton(bool show) { BtnDropLadder->SetActive(show); }
    void ShowOpenBoxLaundryRoom(bool show, BoxPickAxe* boxPickAxe);
    void ActiveRaycast(bool active) { mainRaycast->SetActive(active); }
    /// Ends every booster, and hides the jetpack.
    void Reset();

    BtnBooster& btShield() const { return *btnBoosters.at(1); }

    Ref<UIHPBoss> UihpBoss;
    Ref<BtnShoot> btnShootFruit;
    Ref<BtnCountDown> btnShootRoket;
    Ref<SceneObject> BtnPickLadder, BtnDropLadder, BtnOpenBoxLaundryRoom, mainRaycast, btnJetPack, btnBossterJetPack,
        btnBazoka, btJump, iconKey, iconWeapon, center, iconPickAxe, iconKeyCard;
    /// The jetpack's, then the shield's.
    std::vector<Ref<BtnBooster>> btnBoosters;
    Ref<BoxPickAxe> _boxPickAxe;
    Ref<Player> _player;
    // The prison's own popups, which the bar opens.
    Ref<Lockbreak_reskin::SettingSoundUi> settingSoundUi;
    Ref<Lockbreak_reskin::WifiUi> wifiUi;
    Ref<Lockbreak_reskin::ShopUi> shopUi;
    Ref<Lockbreak_reskin::ShopUiNew> shopUiNew;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Turns the camera by touch: the orbit rig from the touch field's drags.
class Cinetouch final : public Component {
public:
    float SenstivityX = 2, SenstivityY = 2;
    Ref<TouchField> touchField;
    /// The orbit's two axes, which the drags move.
    float axisX = 0, axisY = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    bool isOrbit = false;
};

/// A camera root turned by touch, its pitch kept between `minX` and `maxX`.
class CameraController final : public Component {
public:
    float sensivity = 0.2f, minX = -30, maxX = 60;
    Ref<TouchField> touchField;
    Ref<SceneObject> cameraRoot;
    float xInput = 0, yInput = 0;

private:
    void OnUpdate() override;
};

/// Shows how to move until the first press on its area.
class EventTutorial final : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEventData& event) override;
    Ref<SceneObject> tutorialMove;

private:
    void OnStart() override;
};

} // namespace Lockbreak_reskin

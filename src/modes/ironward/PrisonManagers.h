// The managers that live in the prison's scene. All of the mode's progress goes through the hub's profile:
// the prison's GameManager keeps no copy of its own that could be written back over newer progress.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Lighting.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/core/Singleton.h"
#include "game/Forward.h"

class Button;
class Collider;
class Image;
class Slider;
class Text;

namespace Lockbreak_reskin {

class ButtonController;
class CanNotSkipPanel;
class CheckPointSkipUi;
class CheckPointUi;
class LoseUi;
class ReviveUi;
class SettingSoundUi;
class ShopUi;
class ShopUiNew;
class WifiUi;
class WinUi;

enum class CamType : std::uint8_t { OrbitRig, Manual };

/// The prison's settings.
struct GameConfig {
    CamType CameraType = CamType::Manual;
    /// The sky after checkpoint 20, when the escape goes on at night.
    Sky skyNight{.zenith = Color::Hex(0x1B2450),
                 .horizon = Color::Hex(0x4A4F8C),
                 .nadir = Color::Hex(0x2C3266),
                 .clouds = 4,
                 .stars = 120};
    int inter_interval = 0;

    /// Whether the map is far enough on for the night sky.
    static bool IsNight(int checkPoint) { return checkPoint > 20; }
    void ChangeSkyNight() const;
    void GetRemoteConfig() {}
};

struct ShopData {
    std::vector<const ObjectTemplate*> cardItem;
};

struct CoinData {
    int coinTotal = 0;
};

} // namespace Lockbreak_reskin

/// Keeps the frame rate while the prison runs.
class IronwardManager final : public Singleton<IronwardManager> {
    void Init() override;
};

namespace Lockbreak_reskin {

class GameManager final : public Singleton<GameManager> {
public:
    /// The hub's profile, which is the one that the whole game saves.
    PlayerProfile& Profile() const;
    void OnStartGame(const struct StartGameEvent&) {}
    void LoadSceneNow() {}

    Lockbreak_reskin::GameConfig GameConfig;
    CoinData coinData;

private:
    void Init() override;
};

/// The prison's registry. Its panels belong to the hub, which builds them once.
class UIManager final : public Singleton<UIManager> {
public:
    Ref<Lockbreak_reskin::LoseUi> LoseUi;
    Ref<Lockbreak_reskin::CheckPointUi> CheckPointUi;
    Ref<Lockbreak_reskin::ReviveUi> ReviveUi;
    Ref<Lockbreak_reskin::SettingSoundUi> SettingSoundUi;
    Ref<Lockbreak_reskin::CheckPointSkipUi> CheckPointSkipUi;
    Ref<Lockbreak_reskin::CanNotSkipPanel> CanNotSkipPanel;
    Ref<Lockbreak_reskin::ShopUi> ShopUi;
    Ref<Lockbreak_reskin::ShopUiNew> ShopUiNew;
    Ref<Lockbreak_reskin::WinUi> WinUi;
    Ref<Lockbreak_reskin::WifiUi> WifiUi;
    Ref<Lockbreak_reskin::ButtonController> ButtonController;
    Ref<::TouchField> TouchField;

private:
    /// Takes the panels from the hub's registry.
    void Init() override;
};

/// Shows the prison's coins.
class CoinUi final : public Component {
public:
    void UpdateCoin();
    Ref<Text> txtCoin;

private:
    void OnStart() override { UpdateCoin(); }
};

/// The title screen of a prison played alone: its button starts the gameplay scene.
class HomePanel final : public Component {
public:
    static constexpr std::string_view kGameplayScene = "gameplay";
    void LoadSceneGamePlay();
    Ref<Button> StartButton;

private:
    void OnStart() override;
};

/// The debug console's entries for the prison.
struct DebugOptions {
    static void NoAds() {}
    static void NextCheckPoint();
    static void BackCheckPoint();
};

/// A bar for testers that moves the player from checkpoint to checkpoint, and saves nothing.
class ToolsCheat final : public Component {
public:
    void PreviousTele();
    void NextTele();

    Ref<SceneObject> currentTele;
    int indexTele = 0;
    Ref<Button> btnPreviousTele, btnNextTele;

private:
    void OnStart() override;
    void MoveTo(int index);
};

struct RemoteConfigParamater {
    static constexpr std::string_view inter_interval = "inter_interval";
};

class GenerateNavMesh final : public Component {
public:
    void ActiveTarget(bool active);
    std::vector<Ref<SceneObject>> _targets;
};

class LoadingBar final : public Component {
public:
    Ref<Image> slider;
    float timeToLoad = 10;
    float time_count = 0;
};

// Markers that scenes may carry; they do nothing.
class RemoteConfigParameter final : public Component {};
class BotData final : public Component {};
class PlayerData final : public Component {};
class SetUpMap final : public Component {};
class Vfx final : public Component {};
class LightDistance final : public Component {};
class CameraTouch final : public Component {};
class OutlineControl final : public Component {};
class RobotBoss final : public Component {};
class BootsController final : public Component {};
class TrapCanNotSkip final : public Component {};
/// Names that the prison spells once: tags, animation states and stored keys live in their own headers.
struct Constants {};

namespace TestDebug {
void DebugLogTest();
}

} // namespace Lockbreak_reskin

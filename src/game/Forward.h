// The classes that the registries (UIManager, Pool, Player, GameManager) refer to without including.
#pragma once

#include <memory>

// The engine
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// The hub
class AdsBreakPanel;
class BarPanel;
class CommingSoonPanel;
class FollowPlayer;
class GameConfig;
class HomePanel;
class IdleInterPanel;
class LeaderBoardPanel;
class LoadingInGame;
class LosePanel;
class PlayerProfile;
class RatingPanel;
class RevivePanel;
class SettingPanel;
class ShopPanel;
class TouchField;
class UIManager;
class WinPanel;

namespace Lockbreak_reskin {
class BtnBooster;
class Player;
class Pool;
} // namespace Lockbreak_reskin
using Lockbreak_reskin::BtnBooster;
using Lockbreak_reskin::Player;
using Lockbreak_reskin::Pool;

// Skyvault
class AllyParkourRunner;
class SkyvaultAiEnemy;
class SkyvaultPanel;

// Ironward
namespace Lockbreak_reskin {
class Bullet;
class ButtonController;
class CanNotSkipPanel;
class CheckPointSkipUi;
class CheckPointUi;
class FireBall;
class LoseUi;
class ReviveUi;
class TimeMap;
class WinUi;
} // namespace Lockbreak_reskin

// Lava
namespace LavaMode {
class LMConfig;
class LMEnemy;
class LMInGamePanel;
class LMMapRandom;
} // namespace LavaMode

// Craft Haven
class CarBotState;
class IGCraftHavenPanel;
class ItemSelectController;
class ItemShopController;
class ObjectCanUse;
class RawDataCarData;
class RawDataItemData;
class ShopItemCraftHavenPanel;
class UiCarMove;

// Toilet War
class ToiletWarPanel;
class TWBotOnlineController;
class TWConfig;
class TWFireBall;
class TWHealBox;
class TWMissile;

// Color Block Run
namespace ColorBlockRun {
class Block;
}
class BotColorBlock;
class ColorBlockRunData;
class ColorBlockRunPanel;
class ColorDropData;
class RandomMapColorPanel;
struct ColorBlockLevelInfo;
struct ColorDropInfo;

// Hide and Seek
class BotHidderState;
class BotSeekerState;
class HASRandomTypeUi;
class HidderMoveUi;
class HidderWinUi;
class SeekerMoveUi;
class SeekerWinUi;

// Bike Master
class BikeMasterPanel;

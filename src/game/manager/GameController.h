#pragma once

#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"

class PlayerPreview;

/// The play state: which mode runs, in which scene, and the one player.
class GameController final : public Singleton<GameController> {
public:
    static constexpr SingletonAttribute kSingleton{"GameController", true};
    /// The names of the two Color Block Run scenes, as `sceneString` holds them.
    static constexpr std::string_view kColorDropScene = "Color_Drop";
    static constexpr std::string_view kColorRunScene = "Color_Run";

    /// Records the mode, and makes the player and the camera rig if they are missing.
    void LoadGame(::GameType gameType);
    /// `count` different numbers below `range`, in the order drawn; all of them, if there are no more.
    static std::vector<int> GetListUnduplicated(int count, int range);

    Ref<::PlayerPreview> PlayerPreview;
    ::GameType GameType = GameType::None;
    Ref<Player> player;
    /// The mode's scene, by build index or, for Color Block Run, by name.
    int indexScene = 0;
    std::string sceneString;

private:
    void Init() override {}
};

/// A trigger that takes the player to the prison, once.
class MapSelect final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    bool hasTriggered = false;
};

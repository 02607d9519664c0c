#pragma once

#include "framework/core/Singleton.h"
#include "game/data/GameEnums.h"

/// The steps of GameBase, which are the same for every controller.
namespace ModeSteps {
void Enter(GameType type);
void StartLevel();
void ShowWin();
void Save();
} // namespace ModeSteps

/// Base of a mode's controller, which lives while the mode's scene is loaded.
template <class T> class GameBase : public Singleton<T> {
public:
    explicit GameBase(::GameType type) : GameType(type) {}

    virtual void SetInfo() {}
    /// Resets the camera, and reports that a level is played.
    virtual void LoadGame() { ModeSteps::StartLevel(); }
    virtual void StartGame() {}
    /// A win has the player cheer into the camera.
    virtual void EndGame(bool isWin) {
        if (isWin) ModeSteps::ShowWin();
    }

    const ::GameType GameType;

protected:
    /// Records the mode, and brings in its lighting and its music.
    void Init() override { ModeSteps::Enter(GameType); }
    void OnDisable() override { ModeSteps::Save(); }
};

/*
 * Starts a scene operation, then watches it from a sequence until it is done and calls back. Both
 * loads go through Follow, which restarts the bar and shows the panel; the bar fills in its own
 * fixed time, whatever the progress of the load. Unloads leave the panel alone.
 */
#include "game/hub/LoadingInGame.h"

#include "engine/ui/Image.h"
#include "framework/core/WaitUtils.h"

LoadingInGame& LoadingInGame::LoadScene(int sceneIndex, Loaded completed, SceneLoadMode mode) {
    return Follow(Scenes::Load(sceneIndex, mode), std::move(completed));
}

LoadingInGame& LoadingInGame::LoadScene(const std::string& sceneName, Loaded completed, SceneLoadMode mode) {
    return Follow(Scenes::Load(sceneName, mode), std::move(completed));
}

LoadingInGame& LoadingInGame::Follow(std::shared_ptr<SceneOperation> operation, Loaded completed) {
    // A fill still running from an earlier load would go on writing the same fillAmount.
    Tween::Kill(*loadingBar);
    loadingBar->fillAmount = 0;
    Tweens().Field(*loadingBar, loadingBar->fillAmount, 1, fillTime).SetEase(Ease::Linear);
    // At once: a panel that faded in would show the scene while it is still being set up.
    uiPanel->Show(/*instantAction=*/true);
    StartSequence(AwaitLoad(std::move(operation), std::move(completed)));
    return *this;
}

Sequence LoadingInGame::AwaitLoad(std::shared_ptr<SceneOperation> operation, Loaded completed) {
    if (operation) {
        co_await Until([&] { return operation->isDone; });
        // Called while the panel still covers the scene, so what the callback sets up stays hidden
        // for the pause that follows.
        if (completed) completed(*operation);
        co_await WaitUtils::Wait0p5Sec;
    }
    Hide();
}

LoadingInGame& LoadingInGame::UnloadScene(int sceneIndex) {
    Scenes::Unload(sceneIndex);
    return *this;
}

LoadingInGame& LoadingInGame::UnloadScene(const std::string& sceneName, std::function<void()> completed) {
    StartSequence(AwaitUnload(Scenes::Unload(sceneName), std::move(completed)));
    return *this;
}

Sequence LoadingInGame::AwaitUnload(std::shared_ptr<SceneOperation> operation, std::function<void()> completed) {
    if (!operation) co_return;
    co_await Until([&] { return operation->isDone; });
    if (completed) completed();
}

#pragma once

#include <functional>
#include <string>

#include "engine/scene/Scenes.h"
#include "framework/ui/BaseUI.h"

class Image;

/// Loads and unloads the modes' scenes on top of the hub. A load shows this panel; an unload is silent.
/// Where the engine has nothing to load or unload, `completed` is not called.
class LoadingInGame final : public BaseUI {
public:
    using Loaded = std::function<void(SceneOperation&)>;

    LoadingInGame& LoadScene(int sceneIndex, Loaded completed = {}, SceneLoadMode mode = SceneLoadMode::Additive);
    LoadingInGame& LoadScene(const std::string& sceneName, Loaded completed = {},
                             SceneLoadMode mode = SceneLoadMode::Additive);
    LoadingInGame& UnloadScene(int sceneIndex);
    /// `completed` runs after the scene is gone, so it must capture nothing of it.
    LoadingInGame& UnloadScene(const std::string& sceneName, std::function<void()> completed = {});

    Ref<Image> loadingBar;
    float fillTime = 0.5f;

private:
    LoadingInGame& Follow(std::shared_ptr<SceneOperation> operation, Loaded completed);
    Sequence AwaitLoad(std::shared_ptr<SceneOperation> operation, Loaded completed);
    Sequence AwaitUnload(std::shared_ptr<SceneOperation> operation, std::function<void()> completed);
};

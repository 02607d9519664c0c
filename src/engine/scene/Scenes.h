#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

/// A loaded scene: the objects that come and go together.
class Scene final : public Tracked {
public:
    Scene(int buildIndex, std::string name) : buildIndex(buildIndex), name(std::move(name)) {}

    int BuildIndex() const { return buildIndex; }
    const std::string& Name() const { return name; }
    const std::vector<SceneObject*>& Roots() const { return roots; }

private:
    friend class SceneObject;
    int buildIndex;
    std::string name;
    std::vector<SceneObject*> roots;
};

/// One scene of the build list.
struct SceneEntry {
    int buildIndex = 0;
    std::string name;
    /// Fills the scene; `root` is an empty object of the scene's name, at the origin.
    std::function<void(SceneObject& root)> build;
};

enum class SceneLoadMode { Single, Additive };

/// A load or unload that was asked for.
struct SceneOperation {
    bool isDone = false;
    /// A load waits, and holds up those behind it, while this is false.
    bool allowActivation = true;
};

/// Loads and unloads finish on later frames, one a frame, in the order asked. Asking for a scene that
/// is not in the build list, or unloading one that is not loaded or about to be, logs an error and
/// gives no operation.
namespace Scenes {

void Register(SceneEntry entry);
/// In order of build index.
const std::vector<SceneEntry>& BuildList();

std::shared_ptr<SceneOperation> Load(int buildIndex, SceneLoadMode mode = SceneLoadMode::Single);
std::shared_ptr<SceneOperation> Load(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);
std::shared_ptr<SceneOperation> Unload(int buildIndex);
std::shared_ptr<SceneOperation> Unload(std::string_view name);
/// Whether a load or unload is still waiting.
bool IsBusy();

/// In the order they were loaded.
std::vector<Scene*> Loaded();
/// Where objects without a parent go: the scene last loaded alone.
Scene& Active();
/// Raised after a scene's objects have woken and before they start.
Signal<Scene&, SceneLoadMode>& OnLoaded();

/// Every root object, those kept across scenes first.
std::vector<SceneObject*> AllRoots();
int ActiveObjectCount();

/// Every `T` of every scene. It walks the whole world: not for use in every frame.
template <class T> std::vector<T*> FindAll(Search search = Search::Active) {
    std::vector<T*> found;
    for (const SceneObject* root : AllRoots()) {
        if (search == Search::Active && !root->IsActive()) continue;
        for (T* match : root->FindAllInChildren<T>(search)) found.push_back(match);
    }
    return found;
}
template <class T> T* FindFirst(Search search = Search::Active) {
    const std::vector<T*> found = FindAll<T>(search);
    return found.empty() ? nullptr : found.front();
}
/// Every active object with that tag.
std::vector<SceneObject*> FindTagged(std::string_view tag);

/// Carries out the oldest load or unload; the engine calls it once a frame.
void RunNextOperation();

} // namespace Scenes

/*
 * Clears an object's children, finds a scene's build index by its bare name, and holds the
 * generator that Shuffle draws from.
 */
#include "framework/kit/SceneObjectUtils.h"

#include "engine/base/Local.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

namespace SceneObjectUtils {
namespace {

struct KitGenerator {
    RandomGenerator generator{std::uint64_t(Time::UnixNow() * 1000)};
};

std::string_view Stem(std::string_view path) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so nothing is cut.
    // "Levels/Town.scene" becomes "Town.scene" here and "Town" below.
    path.remove_prefix(path.rfind('/') + 1);
    return path.substr(0, path.rfind('.'));
}

} // namespace

void ClearAllChild(SceneObject& parent) {
    for (SceneObject* child : parent.Children()) child->Destroy();
}

int GetSceneIndexByName(std::string_view sceneName) {
    for (const SceneEntry& entry : Scenes::BuildList()) {
        if (Stem(entry.name) == sceneName) return entry.buildIndex;
    }
    Log::Warning("Scene with name {} not found in Build Settings.", sceneName);
    return -1;
}

RandomGenerator& Rng() { return Local<KitGenerator>().generator; }

} // namespace SceneObjectUtils

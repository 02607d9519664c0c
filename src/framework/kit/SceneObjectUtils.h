#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/ObjectTemplate.h"

namespace SceneObjectUtils {

/// Destroys every child at the end of the frame.
void ClearAllChild(SceneObject& parent);
/// The lowest build index of a scene of that name, folder and extension aside; -1 if there is none.
int GetSceneIndexByName(std::string_view sceneName);

/// A copy of the template below `parent`, or that copy's `T`.
template <class T = SceneObject> T& CreateChild(SceneObject& parent, const ObjectTemplate& source) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return source.Instantiate(&parent);
    } else {
        return source.Instantiate(&parent).Get<T>();
    }
}

/// The kit's own generator, seeded from the run's starting date.
RandomGenerator& Rng();

/// Shuffles without drawing from the game's generator.
template <class T> void Shuffle(std::vector<T>& list) {
    for (int n = int(list.size()); n > 1; --n) std::swap(list[n - 1], list[Rng().Range(0, n)]);
}

/// Moves every element equal to `hexType` to the end; the others keep their order.
template <class T> void MoveHexTypeToEnd(std::vector<T>& list, T hexType) {
    std::ranges::stable_partition(list, [&](const T& element) { return element != hexType; });
}

} // namespace SceneObjectUtils

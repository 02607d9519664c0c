#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// A trigger below a level, so that nobody falls for ever. A mode decides what a fall means; until it does,
/// whoever falls is put back on the level's spawn point.
class FallCatcher final : public Component {
public:
    /// Called with the body's object; it replaces the return to the spawn point.
    std::function<void(SceneObject&)> onFell;

    void OnTriggerEnter(Collider& other) override;
};

/// The spawn point of the scene that holds `object`, or null.
SceneObject* FindSpawnPoint(const SceneObject& object);

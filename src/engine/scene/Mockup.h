#pragma once

#include "engine/base/Random.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scenes.h"

/// Objects that are built only to be looked at. While it lasts, new objects belong to no loaded scene,
/// no new component wakes, and random draws come from a generator of its own; when it ends, they are all
/// gone and the run is as it was. End it before the running callback returns.
class Mockup {
public:
    Mockup();
    ~Mockup();
    Mockup(const Mockup&) = delete;
    Mockup& operator=(const Mockup&) = delete;

    /// Of everything made so far.
    const std::vector<SceneObject*>& Roots() const { return scene.Roots(); }

private:
    BuildScope asleep;
    Scene scene{-1, "Mockup"};
    Scene* sceneBefore;
    RandomGenerator randomBefore;
};

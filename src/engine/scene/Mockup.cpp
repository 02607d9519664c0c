/*
 * Swaps in its own scene and random generator, and restores the former ones once no root is left.
 */
#include "engine/scene/Mockup.h"

#include "engine/scene/World.h"

Mockup::Mockup()
    : sceneBefore(World::Get().SceneBeingBuilt()), randomBefore(std::exchange(Random::Shared(), RandomGenerator())) {
    World::Get().SetSceneBeingBuilt(&scene);
}

Mockup::~Mockup() {
    while (!Roots().empty()) World::Get().DestroyNow(Roots());
    World::Get().SetSceneBeingBuilt(sceneBefore);
    Random::Shared() = randomBefore;
}

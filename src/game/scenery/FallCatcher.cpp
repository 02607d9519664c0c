/*
 * A moving body that enters the trigger is handed to onFell or, without one, put back on the spawn
 * point of the trigger's own scene.
 */
#include "game/scenery/FallCatcher.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "game/data/Tags.h"

void FallCatcher::OnTriggerEnter(Collider& other) {
    Rigidbody* body = other.Body();
    if (!body || body->IsKinematic()) return;
    SceneObject& faller = body->Object();
    if (onFell) return onFell(faller);
    const SceneObject* spawn = FindSpawnPoint(Object());
    // Without a spawn point the faller goes ten units above the trigger and keeps its rotation.
    faller.SetPose(spawn ? spawn->Position() : Position() + kUp * 10.0f, spawn ? spawn->Rotation() : faller.Rotation());
    // Otherwise the speed of the fall would carry on from the new place.
    body->velocity = {};
}

SceneObject* FindSpawnPoint(const SceneObject& object) {
    for (SceneObject* spawn : Scenes::FindTagged(Tag::Respawn)) {
        if (&spawn->GetScene() == &object.GetScene()) return spawn;
    }
    return nullptr;
}

/*
 * Passes a component's requests on to the world and the sequence runner. Switching a component
 * that has no object yet only stores the value.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/base/Local.h"
#include "engine/scene/SequenceRunner.h"
#include "engine/scene/World.h"

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value && object) World::Get().Settle({this});
}

void Component::RemoveComponent() { World::Get().RemoveLater(*this); }

SequenceHandle Component::StartSequence(Sequence sequence) {
    return Local<SequenceRunner>().Start(*this, std::move(sequence));
}

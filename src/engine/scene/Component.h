#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sequence.h"
#include "engine/tween/TweenMaker.h"

class Collider;
struct Collision;

/// A piece of behaviour on a scene object. The constructor only sets fields: Object() is not there yet.
///
/// OnCreate runs once, when the object is first active; OnEnable and OnDisable whenever the component
/// starts or stops being live; OnStart once, before its first step; OnDestroy once, if OnCreate ran.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }
    Vec3 Position() const { return object->Position(); }
    bool HasTag(std::string_view tag) const { return object->HasTag(tag); }

    /// The component's own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object, and woken.
    bool IsLive() const { return live; }
    /// Removes this component, not its object, at the end of the frame.
    void RemoveComponent();

    /// Runs a sequence up to its first wait, and from there on as its waits end. It stops for good
    /// when this object is deactivated or destroyed; on an inactive object it does not start.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequences() { ++sequenceEpoch; }

    /// Makes tweens that end when this component is destroyed. They go on while it is inactive.
    TweenMaker Tweens() { return TweenMaker(*this); }
    /// Calls back once, unless this component is destroyed first.
    Tween DelayedCall(float seconds, std::function<void()> callback, Clock clock = Clock::Real) {
        return Tweens().DelayedCall(seconds, std::move(callback), clock);
    }

    /// Lower wakes and is stepped first.
    virtual int ExecutionOrder() const { return 0; }

    // Contacts, delivered after a physics step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    /// A message sent by name, such as an event of an animation clip.
    virtual void OnMessage(std::string_view /*message*/) {}
    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnLayerChanged() {}
    /// This object, or one above it, got another parent.
    virtual void OnParentChanged() {}

    /// Asks for OnMoved.
    void WatchMoves() { watchesMoves = object->watched = true; }
    /// The pose in the world changed for the first time since it was last read. Only take note here.
    virtual void OnMoved() {}

private:
    friend class SceneObject;
    friend class SequenceRunner;
    friend class World;

    enum Step : std::uint8_t { kPhysicsStep = 1, kUpdate = 2, kLateUpdate = 4 };

    // Override these like any other. They are private so that only the world reaches the empty ones,
    // which tell it never to call this component for that step again.
    virtual void OnPhysicsStep() { wantedSteps &= ~kPhysicsStep; }
    virtual void OnUpdate() { wantedSteps &= ~kUpdate; }
    virtual void OnLateUpdate() { wantedSteps &= ~kLateUpdate; }

    SceneObject* object = nullptr;
    std::uint32_t sequenceEpoch = 0;
    std::uint8_t wantedSteps = kPhysicsStep | kUpdate | kLateUpdate;
    std::uint8_t listedSteps = 0;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool ending = false;
    bool watchesMoves = false;
};

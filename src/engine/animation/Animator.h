#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/ParameterId.h"
#include "engine/scene/Component.h"

struct AnimatorController;
struct BonePose;

/// Plays a controller (see AnimatorController.h) on the descendants that are named like its bones; a
/// bone that the model lacks is skipped. Clip events reach this object's components through OnMessage.
///
/// A trigger acts at once or not at all: it never waits for a state that would take it, so the last of
/// several has the last word. Parameters, triggers and layers that the controller lacks are ignored.
/// When disabled the animator returns to its first states and values, so a pooled object comes back
/// fresh; only the layer weights stay.
class Animator final : public Component {
public:
    /// Plays content/clips/NAME.json.
    explicit Animator(std::string_view controllerName);
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    /// How fast the clips run. Blends take their own time even at 0.
    float speed = 1;
    Clock clock = Clock::Game;

    void SetBool(ParameterId id, bool value) { SetFloat(id, value); }
    bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }
    void SetFloat(ParameterId id, float value);
    float GetFloat(ParameterId id) const;
    /// Sets a parameter, and makes that the value it returns to when the animator is disabled.
    void SetDefault(ParameterId id, float value);
    void SetTrigger(ParameterId id);

    /// Clamped to 0..1. The pose follows in a moment; a layer at 0 sends no events.
    void SetLayerWeight(int layer, float weight);

    /// The state that the layer is in, or is blending into.
    std::string_view CurrentState(int layer = 0) const;
    /// Starts a state from its beginning; one that the layer lacks is logged.
    void Play(std::string_view state, int layer = 0, float blendSeconds = 0);

    /// Puts the bones into one moment of a clip, for a still picture. The animator need not be awake.
    void Pose(std::string_view clip, float phase = 0);
    /// Looks for the bones again, after the model has changed.
    void Rebind();

private:
    friend class AnimationSystem;
    struct Bone;
    struct Layer;

    void OnEnable() override;
    void OnDisable() override;

    void Reset();
    bool HasLayer(int layer) const;
    void Enter(Layer& layer, int state, float blendSeconds);
    bool TakeTransition(Layer& layer, const ParameterId* trigger);
    void Step();
    void Advance(Layer& layer, float seconds, std::vector<std::string_view>& events);
    void Cover(const Layer& layer, std::vector<BonePose>& pose) const;
    void Show(const std::vector<BonePose>& pose);

    std::shared_ptr<const AnimatorController> controller;
    std::vector<float> values, defaults;
    std::vector<Layer> layers;
    std::vector<Bone> bones;
    /// False until the first frame after being enabled, which has nothing to blend from.
    bool shown = false;
};

/*
 * Plays the states of a controller and writes the resulting pose onto the model. Each layer keeps
 * a list of playbacks, the current one last. Once a frame, Step takes the transitions that hold,
 * Advance moves phases and fades and gathers events, Cover lays the layer over the pose made by
 * those before it, and Show adds that pose to the rest poses. SetTrigger and Play change the list
 * at once, but the bones follow at the next Step. Bones, poses and tracks all share the
 * controller's bone numbers.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Local.h"
#include "engine/base/Log.h"

namespace {

// The time a layer's weight takes from 0 to 1; a smaller change takes proportionally less.
constexpr float kLayerFadeSeconds = 0.12f;
/// Ends a chain of transitions whose conditions would lead round in a circle.
constexpr int kMostTransitionsAFrame = 4;

/// One state that is playing.
struct Playback {
    int state = 0;
    // Counts on through the laps of a loop: 2.25 is a quarter into the third lap. In a state
    // without a clip it counts seconds, scaled by the speed.
    float phase = 0;
    /// How much it covers the playbacks before it.
    float fade = 1;
    // Read only while fade is below 1. Enter starts at 0 only for a blend longer than nothing, so
    // this is never a zero divisor.
    float blendSeconds = 0;
    /// Whether it has run at all, and so has sent the events at its very start.
    bool begun = false;
};

/// Working space that all animators share.
struct Scratch {
    std::vector<BonePose> pose, layer, clip;
};

float Smooth(float t) { return t * t * (3 - 2 * t); }

void CollectEvents(const AnimationClip& clip, const Playback& from, float to, std::vector<std::string_view>& events) {
    // An event at the very end of a lap was sent when the phase reached it.
    const int firstLap = clip.Loops() ? int(from.phase) : 0, lastLap = clip.Loops() ? int(to) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimationClip::Event& event : clip.Events()) {
            const float at = float(lap) + event.phase;
            // The start is left out once the playback has begun and the end is included, so each
            // event falls into just one frame. Going from 0.9 to 1.2 in a loop, an event at 0.1 is
            // found in lap 1, at 1.1.
            if ((from.begun ? at > from.phase : at >= from.phase) && at <= to) events.push_back(event.name);
        }
    }
}

} // namespace

struct Animator::Bone {
    Ref<SceneObject> object;
    BonePose rest;
};

struct Animator::Layer {
    // Points into the controller, which the animator holds by shared pointer.
    const AnimatorController::Layer* rules;
    float weight;
    float shownWeight = 0;
    /// The current state is the last; those before it are fading out.
    std::vector<Playback> playing{};
};

Animator::Animator(std::string_view controllerName) : Animator(AnimatorController::Load(controllerName)) {}

Animator::Animator(std::shared_ptr<const AnimatorController> played) : controller(std::move(played)) {
    for (const auto& parameter : controller->parameters) defaults.push_back(parameter.value);
    for (const auto& rules : controller->layers) layers.push_back({&rules, rules.weight});
    Reset();
}

Animator::~Animator() = default;

void Animator::OnEnable() {
    Rebind();
    Local<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() { Reset(); }

void Animator::Reset() {
    values = defaults;
    speed = 1;
    shown = false;
    // From here on, playing is never empty and its first entry has a fade of 1. Enter, Advance and
    // Cover rely on both.
    for (Layer& layer : layers) layer.playing.assign(1, Playback{});
}

void Animator::Rebind() {
    bones.resize(controller->boneNames.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        SceneObject* object = Object().FindChild(controller->boneNames[i]);
        // A bone that is still bound keeps its old rest pose, since by now its object carries an
        // animated one. A newly found object is taken to be at rest as it stands.
        if (object == bones[i].object.Get()) continue;
        bones[i].object = object;
        if (object) bones[i].rest = {object->LocalRotation(), object->LocalPosition(), object->LocalScale()};
    }
}

void Animator::SetFloat(ParameterId id, float value) {
    if (const auto index = controller->FindParameter(id)) values[*index] = value;
}

float Animator::GetFloat(ParameterId id) const {
    const auto index = controller->FindParameter(id);
    return index ? values[*index] : 0;
}

void Animator::SetDefault(ParameterId id, float value) {
    if (const auto index = controller->FindParameter(id)) values[*index] = defaults[*index] = value;
}

void Animator::SetTrigger(ParameterId id) {
    // Each layer takes at most one transition for the trigger, and nothing is remembered if none
    // fits.
    for (Layer& layer : layers) TakeTransition(layer, &id);
}

bool Animator::HasLayer(int layer) const { return layer >= 0 && layer < int(layers.size()); }

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) layers[layer].weight = Clamp01(weight);
}

std::string_view Animator::CurrentState(int layer) const {
    if (!HasLayer(layer)) return {};
    return layers[layer].rules->states[layers[layer].playing.back().state].name;
}

void Animator::Play(std::string_view state, int layer, float blendSeconds) {
    if (!HasLayer(layer)) return;
    const auto& states = layers[layer].rules->states;
    const auto found = std::ranges::find(states, state, &AnimatorController::State::name);
    if (found == states.end()) return Log::Error("Animator layer {} has no state \"{}\"", layer, state);
    Enter(layers[layer], int(found - states.begin()), blendSeconds);
}

void Animator::Pose(std::string_view clip, float phase) {
    const auto index = controller->FindClip(clip);
    if (!index) return Log::Error("Animator has no clip \"{}\"", clip);
    // Binds the bones here because OnEnable may not have run yet. Playbacks and parameters are
    // left as they are.
    Rebind();
    std::vector<BonePose> pose(bones.size());
    controller->clips[*index].Sample(phase, pose);
    Show(pose);
}

void Animator::Enter(Layer& layer, int state, float blendSeconds) {
    // Before the first shown frame there is no pose to blend from, so the state starts fully in
    // place.
    const bool blends = shown && blendSeconds > 0;
    if (!blends) {
        layer.playing.clear();
    } else if (layer.playing.back().fade == 0) {
        // The last one has not been seen yet, so it is replaced. If A goes to B and on to C within
        // one frame, B is dropped and A fades into C.
        layer.playing.pop_back();
    }
    layer.playing.push_back({.state = state, .fade = blends ? 0.0f : 1.0f, .blendSeconds = blendSeconds});
}

bool Animator::TakeTransition(Layer& layer, const ParameterId* trigger) {
    const Playback& current = layer.playing.back();
    const auto holds = [this](const AnimatorController::Condition& condition) {
        const float value = values[condition.parameter];
        return condition.above ? value > condition.threshold : value < condition.threshold;
    };
    // The first exit that fits wins, so the order in the controller is the priority. A null
    // trigger asks for the exits that need none.
    for (const AnimatorController::Transition& exit : layer.rules->states[current.state].exits) {
        if (trigger ? exit.trigger != *trigger : exit.trigger.has_value()) continue;
        if (current.phase < exit.afterPhase || !std::ranges::all_of(exit.conditions, holds)) continue;
        // The values are shared by all layers, so an assignment counts for the next check and for
        // the layers still to come.
        for (const auto& [parameter, value] : exit.assignments) values[parameter] = value;
        Enter(layer, exit.target, exit.blendSeconds);
        return true;
    }
    return false;
}

void Animator::Step() {
    const float seconds = Time::Delta(clock);
    // Shared by all animators and refilled for each. Cover works in the other two buffers, so this
    // one lasts until Show.
    std::vector<BonePose>& pose = Local<Scratch>().pose;
    pose.assign(bones.size(), {});
    std::vector<std::string_view> events;
    for (Layer& layer : layers) {
        for (int i = 0; i < kMostTransitionsAFrame && TakeTransition(layer, nullptr);) ++i;
        Advance(layer, seconds, events);
        Cover(layer, pose);
    }
    Show(pose);
    shown = true;
    // Last, because a receiver may do anything to this animator.
    for (const std::string_view event : events) Object().SendMessage(event);
}

void Animator::Advance(Layer& layer, float seconds, std::vector<std::string_view>& events) {
    layer.shownWeight =
        shown ? MoveTowards(layer.shownWeight, layer.weight, seconds / kLayerFadeSeconds) : layer.weight;
    for (Playback& playback : layer.playing) {
        const AnimatorController::State& state = layer.rules->states[playback.state];
        const AnimationClip* clip = state.clip ? &controller->clips[*state.clip] : nullptr;
        if (playback.fade < 1) playback.fade = Clamp01(playback.fade + seconds / playback.blendSeconds);
        if (!playback.begun && state.scatter) playback.phase = Local<AnimationSystem>().RandomPhase();

        const float rate = speed * state.speed * (state.speedParameter ? values[*state.speedParameter] : 1);
        // A negative rate counts as 0, so a phase never runs backwards. In a clip of 0.8 seconds,
        // 0.2 seconds at rate 1 add 0.25.
        const float phase = playback.phase + std::max(rate, 0.0f) * seconds / (clip ? clip->Seconds() : 1);
        // Only the current state sends events; those fading out are silent. The weight that was
        // asked for decides, not the one shown.
        if (clip && layer.weight > 0 && &playback == &layer.playing.back())
            CollectEvents(*clip, playback, phase, events);
        playback.phase = phase;
        playback.begun = true;
    }
    // Finds the last playback that covers fully and drops those hidden beneath it: of fades 1,
    // 0.4, 1, 0.2 the first two go. The base of a reverse iterator lies one past its element,
    // hence the -1.
    const auto covering = std::ranges::find(layer.playing.rbegin(), layer.playing.rend(), 1.0f, &Playback::fade);
    layer.playing.erase(layer.playing.begin(), covering.base() - 1);
}

void Animator::Cover(const Layer& layer, std::vector<BonePose>& pose) const {
    const auto clipOf = [&](const Playback& playback) { return layer.rules->states[playback.state].clip; };
    // A layer that rests in a state without a clip lets the pose below show through unchanged.
    if (layer.shownWeight == 0 || (layer.playing.size() == 1 && !clipOf(layer.playing.front()))) return;

    const auto mixInto = [&](std::vector<BonePose>& below, const std::vector<BonePose>& above, float weight) {
        for (const int bone : layer.rules->bones)
            below[bone] = weight == 1 ? above[bone] : Mix(below[bone], above[bone], weight);
    };
    Scratch& scratch = Local<Scratch>();
    // Old contents need no clearing: the first playback has a fade of 1 and so overwrites every
    // bone of this layer, and the others are not read.
    scratch.layer.resize(pose.size());
    for (const Playback& playback : layer.playing) {
        // Starts from the pose below, so bones without keys keep it, and a blend into a state
        // without a clip fades the layer out.
        scratch.clip = pose;
        if (const auto clip = clipOf(playback)) controller->clips[*clip].Sample(playback.phase, scratch.clip);
        mixInto(scratch.layer, scratch.clip, Smooth(playback.fade));
    }
    mixInto(pose, scratch.layer, layer.shownWeight);
}

void Animator::Show(const std::vector<BonePose>& pose) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        SceneObject* object = bones[i].object.Get();
        if (!object) continue;
        const BonePose& rest = bones[i].rest;
        // The clip's turn is multiplied on the right, so it acts in the bone's own axes at rest.
        object->SetLocalRotation(rest.turn * pose[i].turn)
            .SetLocalPosition(rest.move + pose[i].move)
            .SetLocalScale(rest.scale * pose[i].scale);
    }
}

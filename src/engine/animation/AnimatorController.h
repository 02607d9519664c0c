// A controller says which clips play when. It is a file of content/clips/:
//
//   {"include": ["character_moves"],              other files there, whose "clips" it also uses
//    "clips": {"wave": {...}},                    see AnimationClip.h
//    "parameters": {"isMove": false, "Speed": 1}, bools and floats, with their first values
//    "triggers": ["Dead"],                        a name may be both a parameter and a trigger
//    "layers": [{
//      "name": "arms", "weight": 1, "mask": ["ArmL", "ArmR"],     all optional; the name is for the reader
//      "states": {"Idle": "idle",                 a clip's name; the layer starts in the first state
//                 "Run": {"clip": "run", "speed": 1.5, "speedBy": "Speed", "scatter": true},
//                 "Off": {}},
//      "transitions": [
//        {"to": "Run", "from": ["Idle"], "if": ["isMove", "!isJump", "Speed > 0.5"], "blend": 0.1},
//        {"to": "Idle", "from": "Run", "after": 1},
//        {"to": "Off", "on": "Dead", "set": {"isMove": false}}]}]}
//
// A layer covers the layers before it, but only on the bones that its clip has keys for and its mask
// lists. "scatter" starts a loop at a random phase, so that a crowd is out of step.
//
// The first transition that fits is taken. Without "from" it leaves any state but its own target.
// "on" waits for a trigger, "after" for a phase of the clip, and "set" writes parameters as it is taken.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ParameterId.h"

/// Bones, parameters, clips and states refer to each other by their place in these lists.
struct AnimatorController {
    struct Parameter {
        ParameterId id;
        /// A bool is 0 or 1.
        float value;
    };
    struct Condition {
        int parameter;
        bool above;
        float threshold;
    };
    struct Assignment {
        int parameter;
        float value;
    };
    struct Transition {
        int target = 0;
        std::optional<ParameterId> trigger;
        std::vector<Condition> conditions;
        std::vector<Assignment> assignments;
        float afterPhase = 0;
        float blendSeconds = 0;
    };
    struct State {
        std::string name;
        std::optional<int> clip;
        float speed = 1;
        std::optional<int> speedParameter;
        bool scatter = false;
        std::vector<Transition> exits;
    };
    struct Layer {
        float weight = 1;
        /// The bones it may move.
        std::vector<int> bones;
        std::vector<State> states;
    };

    /// content/clips/NAME.json, read once for each engine.
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);
    static std::shared_ptr<const AnimatorController> Read(const ContentNode& file);

    std::optional<int> FindParameter(ParameterId id) const;
    std::optional<int> FindClip(std::string_view name) const;

    std::vector<std::string> boneNames;
    std::vector<Parameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<Layer> layers;
};

// A clip moves bones away from their rest pose, so it fits any model with bones of those names:
//
//   "wave": {"seconds": 0.8, "loop": true, "mirror": 0.5,
//            "keys": {"ArmL": [[0, -20,0,0], [0.5, 20,0,0]],    [phase, x,y,z]: Euler degrees
//                     "Hips.move": [0, 0.1, 0],                 one value holds throughout; metres
//                     "Head.scale": [[0, 1,1,1], [0.5, 1,0.9,1]]},
//            "events": {"Whoosh": 0.25}}
//
// A phase runs from 0 to 1 over the clip. Keys are joined smoothly, in a loop also from the last to
// the first. With "mirror", a bone ending in L or R lends its keys to a twin that has none, mirrored
// and that much of a loop later. {"like": "wave", "events": {...}} is an earlier clip with other events.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"

class ContentNode;

/// How far a bone is from its rest pose.
struct BonePose {
    Quat turn;
    Vec3 move;
    Vec3 scale{1};
};

/// `from` at 0 and `to` at 1.
BonePose Mix(const BonePose& from, const BonePose& to, float t);

class AnimationClip {
public:
    struct Event {
        float phase;
        std::string name;
    };

    /// Bones are numbered by their place in `boneNames`, to which new ones are added.
    AnimationClip(std::string name, const ContentNode& node, std::vector<std::string>& boneNames);

    /// The motion of `original` with the events of `node`.
    AnimationClip(std::string name, const ContentNode& node, const AnimationClip& original);

    const std::string& Name() const { return name; }
    float Seconds() const { return seconds; }
    bool Loops() const { return loops; }
    /// In order of phase.
    const std::vector<Event>& Events() const { return events; }

    /// Overwrites the bones that the clip has keys for. Past 1, a loop repeats and any other clip holds.
    void Sample(float phase, std::span<BonePose> pose) const;

private:
    /// One bone's poses at even steps from phase 0 to phase 1.
    struct Track {
        int bone;
        std::vector<BonePose> samples;
    };

    std::string name;
    float seconds;
    bool loops;
    int steps;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

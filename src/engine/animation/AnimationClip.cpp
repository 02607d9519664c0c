/*
 * Bakes the keys of a clip into evenly spaced poses when it is read, so that playing it costs one
 * Mix for each bone. ReadKeys gathers a turn, move and scale channel per bone, the constructor
 * samples them into tracks and adds mirrored twins, and Sample writes the tracks into a pose.
 * Track numbers index the shared list of bone names, so a pose must be at least as long as that
 * list.
 */
#include "engine/animation/AnimationClip.h"

#include <array>
#include <map>

#include "engine/base/Content.h"
#include "engine/base/Curve.h"

namespace {

constexpr float kSamplesPerSecond = 60;
// Caps the memory of long clips: half a second gets 30 steps, but anything over 2 seconds gets
// 120, spread more thinly.
constexpr int kMostSteps = 120;

/// The keys of a bone's turn, move or scale.
class Channel {
public:
    explicit Channel(Vec3 value) : constant(value) {}

    Channel(const ContentNode& node, bool loops) {
        const std::vector<ContentNode> items = node.Items();
        // The first item tells the two forms apart: a number means one constant vector, a list
        // means keys. An empty list is treated as a vector too, so past this point there is at
        // least one key.
        if (items.empty() || items.front().IsNumber()) {
            constant = node.As<Vec3>();
            return;
        }
        std::vector<std::vector<float>> keys;
        for (const ContentNode& item : items) {
            const std::vector<float> key = item.AsList<float>();
            if (key.size() != 4) item.Fail("a key is [phase, x, y, z]");
            if (key[0] < 0 || key[0] > 1) item.Fail("a phase lies between 0 and 1");
            if (!keys.empty() && key[0] <= keys.back()[0]) item.Fail("keys must be in order of phase");
            keys.push_back(key);
        }
        // A loop whose keys span it whole, such as a full turn, says for itself how it ends.
        const int laps = loops && keys.back()[0] - keys.front()[0] < 1 ? 2 : 0;
        // Keys at 0 and 0.5 in a loop become ten points from -2 to 2.5, so the stretch from 0.5 to
        // 1 heads for the repeated first key, and the curve has neighbours on both sides of the
        // seam.
        for (int axis = 0; axis < 3; ++axis) {
            std::vector<Curve::Key> points;
            for (int lap = -laps; lap <= laps; ++lap) {
                for (const auto& key : keys) points.push_back({key[0] + float(lap), key[axis + 1]});
            }
            curves[axis] = Curve(std::move(points));
        }
    }

    Vec3 At(float phase) const {
        return constant + Vec3{curves[0].Evaluate(phase), curves[1].Evaluate(phase), curves[2].Evaluate(phase)};
    }

private:
    Vec3 constant;
    std::array<Curve, 3> curves;
};

struct BoneKeys {
    Channel turn{Vec3{0}}, move{Vec3{0}}, scale{Vec3{1}};

    BonePose At(float phase) const { return {Euler(turn.At(phase)), move.At(phase), scale.At(phase)}; }
    // Mirrors left to right: x of the move and the turns about y and z change sign. A turn of
    // (-20, 10, 5) becomes (-20, -10, -5).
    BonePose MirroredAt(float phase) const {
        return {Euler(turn.At(phase) * Vec3{1, -1, -1}), move.At(phase) * Vec3{-1, 1, 1}, scale.At(phase)};
    }
};

std::map<std::string, BoneKeys> ReadKeys(const ContentNode& node, bool loops) {
    std::map<std::string, BoneKeys> bones;
    for (const auto& [path, keys] : node.Members()) {
        // Without a dot the suffix is empty and the entry is a turn. "Hips.move" splits at 4 into
        // "Hips" and ".move". A dot at 0 means an empty bone name, which TwinOf could not take.
        const std::size_t dot = std::min(path.find('.'), path.size());
        const std::string suffix = path.substr(dot);
        if (dot == 0 || (!suffix.empty() && suffix != ".move" && suffix != ".scale"))
            keys.Fail("expected Bone, Bone.move or Bone.scale");
        BoneKeys& bone = bones[path.substr(0, dot)];
        (suffix.empty() ? bone.turn : suffix == ".move" ? bone.move : bone.scale) = Channel(keys, loops);
    }
    return bones;
}

std::vector<AnimationClip::Event> ReadEvents(const ContentNode& clip) {
    std::vector<AnimationClip::Event> events;
    if (!clip.Has("events")) return events;
    for (const auto& [name, phase] : clip["events"].Members()) events.push_back({phase.Within(0.0f, 1.0f), name});
    std::ranges::stable_sort(events, {}, &AnimationClip::Event::phase);
    return events;
}

/// The name itself for a bone that has no side.
std::string TwinOf(std::string bone) {
    char& side = bone.back();
    side = side == 'L' ? 'R' : side == 'R' ? 'L' : side;
    return bone;
}

int NumberOf(const std::string& bone, std::vector<std::string>& boneNames) {
    const int number = int(std::ranges::find(boneNames, bone) - boneNames.begin());
    // New names go at the end, so the numbers already stored in other tracks stay valid.
    if (number == int(boneNames.size())) boneNames.push_back(bone);
    return number;
}

} // namespace

BonePose Mix(const BonePose& from, const BonePose& to, float t) {
    // A quaternion and its negative are the same turn, so flipping the sign makes the blend go the
    // shorter way round.
    const float nearSide = glm::dot(from.turn, to.turn) < 0 ? -t : t;
    return {glm::normalize(from.turn * (1 - t) + to.turn * nearSide), LerpUnclamped(from.move, to.move, t),
            LerpUnclamped(from.scale, to.scale, t)};
}

AnimationClip::AnimationClip(std::string clipName, const ContentNode& node, std::vector<std::string>& boneNames)
    : name(std::move(clipName)), seconds(node["seconds"].Within(0.01f, 600.0f)), loops(node.Get("loop", false)),
      steps(std::min(int(std::ceil(seconds * kSamplesPerSecond)), kMostSteps)), events(ReadEvents(node)) {
    const auto bake = [&](const std::string& bone, const auto& poseAt) {
        Track& track = tracks.emplace_back(Track{NumberOf(bone, boneNames), {}});
        // One sample more than there are steps, because both phase 0 and phase 1 are stored.
        for (int step = 0; step <= steps; ++step) track.samples.push_back(poseAt(float(step) / float(steps)));
    };
    const std::optional<ContentNode> mirror = node.Find("mirror");
    // Only a loop may delay its twin, since the delayed part is taken from the end of the lap.
    const float delay = mirror ? mirror->Within(0.0f, loops ? 1.0f : 0.0f) : 0;
    const std::map<std::string, BoneKeys> bones = ReadKeys(node["keys"], loops);
    for (const auto& [bone, keys] : bones) {
        bake(bone, [&](float phase) { return keys.At(phase); });
        // A bone without a side is its own twin, so it stops here as well and gets no second
        // track.
        if (!mirror || bones.contains(TwinOf(bone))) continue;
        // With a delay of 0.5, phase 0.6 reads the keys at 0.1, and phase 0.2 wraps round to 0.7.
        bake(TwinOf(bone), [&](float phase) { return keys.MirroredAt(phase - delay + (phase < delay ? 1 : 0)); });
    }
}

AnimationClip::AnimationClip(std::string clipName, const ContentNode& node, const AnimationClip& original)
    : AnimationClip(original) {
    name = std::move(clipName);
    events = ReadEvents(node);
}

void AnimationClip::Sample(float phase, std::span<BonePose> pose) const {
    const float place = (loops ? phase - std::floor(phase) : Clamp01(phase)) * float(steps);
    // At phase 1 a clip that holds has place equal to steps; staying one step back keeps step + 1
    // in range and blends fully to the last sample.
    const int step = std::min(int(place), steps - 1);
    for (const Track& track : tracks)
        pose[track.bone] = Mix(track.samples[step], track.samples[step + 1], place - float(step));
}

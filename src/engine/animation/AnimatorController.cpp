/*
 * Reads controller files into a structure that animators share, with names resolved to indices.
 * Load keeps one controller per name and hands files to Read, where a Reader takes the sections in
 * an order that matters: clips, parameters and triggers come before the layers, and a layer's
 * states before its transitions, because each looks up names from the earlier ones. A name that is
 * not found is reported at the node that uses it.
 */
#include "engine/animation/AnimatorController.h"

#include <charconv>
#include <map>
#include <numeric>

#include "engine/base/Content.h"
#include "engine/base/Local.h"

namespace {

constexpr float kDefaultBlendSeconds = 0.12f;
// Bools are stored as the floats 0 and 1, so a test halfway between tells them apart.
constexpr float kBoolThreshold = 0.5f;

using Controller = AnimatorController;

struct LoadedControllers {
    // The transparent comparison lets Load search by string_view without building a string.
    std::map<std::string, std::shared_ptr<const Controller>, std::less<>> byName;
};

ContentNode LoadFile(std::string_view name) { return ContentNode::Load("clips/" + std::string(name) + ".json"); }

template <class List, class Key, class Projection = std::identity>
std::optional<int> IndexOf(const List& list, const Key& key, Projection projection = {}) {
    const auto found = std::ranges::find(list, key, projection);
    return found == list.end() ? std::nullopt : std::optional(int(found - list.begin()));
}

int Required(std::optional<int> index, const ContentNode& node, std::string_view kind, std::string_view name) {
    // Counts on Fail not returning, because the index is read right after it.
    if (!index) node.Fail("there is no " + std::string(kind) + " \"" + std::string(name) + "\"");
    return *index;
}

/// The elements of a list that may be left out, or be written as its only element.
std::vector<ContentNode> ItemsOf(const ContentNode& node, std::string_view key) {
    const std::optional<ContentNode> member = node.Find(key);
    if (!member) return {};
    return member->IsList() ? member->Items() : std::vector{*member};
}

std::vector<std::pair<std::string, ContentNode>> MembersOf(const ContentNode& node, std::string_view key) {
    if (!node.Has(key)) return {};
    return node[key].Members();
}

float ValueOf(const ContentNode& node) { return node.IsNumber() ? node.As<float>() : float(node.As<bool>()); }

class Reader {
public:
    explicit Reader(const ContentNode& file) {
        // Included clips come first, so that "like" in this file can name them. Nothing but the
        // clips is taken from an included file, not even its own includes.
        for (const ContentNode& other : ItemsOf(file, "include")) ReadClips(LoadFile(other.As<std::string>()));
        ReadClips(file);
        for (const auto& [name, value] : MembersOf(file, "parameters"))
            controller.parameters.push_back({ParameterId(name), ValueOf(value)});
        for (const ContentNode& trigger : ItemsOf(file, "triggers")) triggers.push_back(trigger.As<std::string>());
        for (const ContentNode& layer : file["layers"].Items()) controller.layers.push_back(ReadLayer(layer));
    }

    Controller controller;

private:
    void ReadClips(const ContentNode& file) {
        for (const auto& [name, clip] : MembersOf(file, "clips")) {
            // Covers included files as well, so a file cannot replace a clip that it includes.
            if (controller.FindClip(name)) clip.Fail("there is already a clip of this name");
            const std::optional<ContentNode> like = clip.Find("like");
            // Only clips already read can be named by "like". All clips number their bones in the
            // one boneNames list, which is why the copied tracks still fit.
            controller.clips.push_back(like ? AnimationClip(name, clip, controller.clips[ClipNamed(*like)])
                                            : AnimationClip(name, clip, controller.boneNames));
        }
    }

    int ClipNamed(const ContentNode& node) const {
        const auto name = node.As<std::string>();
        return Required(controller.FindClip(name), node, "clip", name);
    }

    int ParameterNamed(std::string_view name, const ContentNode& node) const {
        return Required(controller.FindParameter(name), node, "parameter", name);
    }

    static int StateNamed(const ContentNode& node, const Controller::Layer& layer) {
        const auto name = node.As<std::string>();
        return Required(IndexOf(layer.states, name, &Controller::State::name), node, "state", name);
    }

    Controller::Layer ReadLayer(const ContentNode& node) const {
        Controller::Layer layer;
        if (node.Has("weight")) layer.weight = node["weight"].Within(0.0f, 1.0f);
        for (const ContentNode& bone : ItemsOf(node, "mask")) {
            const auto name = bone.As<std::string>();
            // A mask may name only bones that some clip moves, since others have no number.
            layer.bones.push_back(Required(IndexOf(controller.boneNames, name), bone, "clip with keys for", name));
        }
        // Without a mask the layer covers all bones; an empty mask covers none.
        if (!node.Has("mask")) {
            layer.bones.resize(controller.boneNames.size());
            std::iota(layer.bones.begin(), layer.bones.end(), 0);
        }
        // The state with index 0 is the one a layer begins in.
        for (const auto& [name, state] : node["states"].Members()) layer.states.push_back(ReadState(name, state));
        if (layer.states.empty()) node["states"].Fail("a layer needs a state");

        for (const ContentNode& item : ItemsOf(node, "transitions")) {
            const Controller::Transition transition = ReadTransition(item, layer);
            // Exits are added in the order of the file, which makes that order their priority when
            // an animator looks for one that holds.
            for (const ContentNode& from : ItemsOf(item, "from"))
                layer.states[StateNamed(from, layer)].exits.push_back(transition);
            if (item.Has("from")) continue;
            for (Controller::State& state : layer.states) {
                // Without "from" it leaves every state but its own target, which would otherwise
                // keep restarting itself. To restart a state, name it in "from".
                if (&state != &layer.states[transition.target]) state.exits.push_back(transition);
            }
        }
        return layer;
    }

    Controller::State ReadState(const std::string& name, const ContentNode& node) const {
        Controller::State state;
        state.name = name;
        // A state may be written as just the name of its clip. An object without "clip" gives a
        // state that plays nothing.
        if (const std::optional<ContentNode> clip = node.IsText() ? node : node.Find("clip"))
            state.clip = ClipNamed(*clip);
        if (node.IsText()) return state;
        if (node.Has("speed")) state.speed = node["speed"].Within(0.0f, 100.0f);
        if (const auto by = node.Find("speedBy")) state.speedParameter = ParameterNamed(by->As<std::string>(), *by);
        state.scatter = node.Get("scatter", false);
        return state;
    }

    Controller::Transition ReadTransition(const ContentNode& node, const Controller::Layer& layer) const {
        Controller::Transition transition;
        transition.target = StateNamed(node["to"], layer);
        if (const std::optional<ContentNode> on = node.Find("on")) {
            const auto name = on->As<std::string>();
            // Only the id is kept, so the name is checked against the declared triggers here,
            // where a misspelling can still be reported.
            Required(IndexOf(triggers, name), *on, "trigger", name);
            transition.trigger = ParameterId(name);
        }
        for (const ContentNode& item : ItemsOf(node, "if")) transition.conditions.push_back(ReadCondition(item));
        for (const auto& [name, value] : MembersOf(node, "set"))
            transition.assignments.push_back({ParameterNamed(name, value), ValueOf(value)});
        // Counted in laps of the clip, so 2.5 waits for two and a half; in a state without a clip
        // it counts seconds.
        if (node.Has("after")) transition.afterPhase = node["after"].Within(0.0f, 1000.0f);
        transition.blendSeconds = node.Has("blend") ? node["blend"].Within(0.0f, 10.0f) : kDefaultBlendSeconds;
        // With none of the three, the transition would hold at every check and its state would be
        // left at once. An "after" of 0 counts as none.
        if (!transition.trigger && transition.conditions.empty() && transition.afterPhase == 0)
            node.Fail(R"(a transition needs "on", "if" or "after")");
        return transition;
    }

    Controller::Condition ReadCondition(const ContentNode& node) const {
        const auto text = node.As<std::string>();
        const std::size_t space = text.find(' ');
        if (space == std::string::npos) {
            const bool negated = text.starts_with('!');
            // "!Grounded" drops its first character and holds below 0.5; "Grounded" holds above
            // it.
            return {ParameterNamed(text.substr(negated), node), !negated, kBoolThreshold};
        }
        // In "Speed > 0.1" the space is at 5, the sign is " > " and the number starts at 8. A text
        // that ends early gives a shorter sign, so the number's start never passes the end.
        const std::string sign = text.substr(space, 3);
        const char* end = text.data() + text.size();
        float threshold = 0;
        const auto [stop, error] = std::from_chars(text.data() + space + sign.size(), end, threshold);
        // The number must reach to the end of the text, so "Speed > 1x" is refused.
        if ((sign != " > " && sign != " < ") || error != std::errc{} || stop != end)
            node.Fail("expected name, !name, name > number or name < number");
        return {ParameterNamed(text.substr(0, space), node), sign == " > ", threshold};
    }

    // Needed only while reading, to check the names after "on"; the controller itself does not
    // list them.
    std::vector<std::string> triggers;
};

} // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
    auto& loaded = Local<LoadedControllers>().byName;
    const auto found = loaded.find(name);
    // The file is read before anything is stored, so one that fails leaves no entry behind.
    return found != loaded.end() ? found->second : loaded.emplace(name, Read(LoadFile(name))).first->second;
}

std::shared_ptr<const AnimatorController> AnimatorController::Read(const ContentNode& file) {
    return std::make_shared<const AnimatorController>(Reader(file).controller);
}

std::optional<int> AnimatorController::FindParameter(ParameterId id) const {
    // The index is also the parameter's place in each animator's values and defaults.
    return IndexOf(parameters, id, &Parameter::id);
}

std::optional<int> AnimatorController::FindClip(std::string_view name) const {
    return IndexOf(clips, name, &AnimationClip::Name);
}

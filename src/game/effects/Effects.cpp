/*
 * Turns the recipes of the effects table into particle systems. Build does the shared work: the
 * first emitter goes on the object itself and the others on children, so one object switches the
 * whole effect. AddEffect builds at once, while the templates build whenever an object is made
 * from them. Templates keep references into the table, so its recipes must stay in place and
 * unchanged for as long as templates are in use.
 */
#include "game/effects/Effects.h"

#include <map>

#include "engine/base/Content.h"
#include "engine/base/Local.h"
#include "game/data/Pool.h"
#include "game/effects/Effect.h"
#include "game/effects/EffectPictures.h"

namespace {

struct Recipe {
    /// Later ones are drawn over earlier ones.
    std::vector<Emitter> emitters;
    bool manual = false;
};

Emitter ReadEmitter(const ContentNode& node) {
    Emitter emitter = Emitter::Read(node);
    // The picture is looked up here because its names belong to the game's own enum. Without one,
    // the emitter stays as it was read.
    if (const std::optional<ContentNode> picture = node.Find("picture")) {
        emitter.picture = PictureOf(picture->As<EffectPicture>());
    }
    return emitter;
}

class EffectTable {
public:
    EffectTable() {
        const ContentNode table = ContentNode::Load("tables/effects.json");
        for (const auto& [name, node] : table.Members()) {
            Recipe& recipe = recipes[name] = {.manual = node.Get("manual", false)};
            for (const ContentNode& emitter : node["emitters"].Items()) recipe.emitters.push_back(ReadEmitter(emitter));
            // Build returns the system of the first emitter, so a recipe without emitters could
            // not be built.
            if (recipe.emitters.empty()) node["emitters"].Fail("must hold an emitter");
        }
    }

    const Recipe& operator[](std::string_view name) const {
        const auto found = recipes.find(name);
        if (found == recipes.end()) throw std::out_of_range(fmt::format("there is no effect named \"{}\"", name));
        return found->second;
    }

    // The transparent comparison finds a string_view without making a string. Map entries do not
    // move, which keeps the references that operator[] gives out valid.
    std::map<std::string, Recipe, std::less<>> recipes;
};

ParticleSystem& Build(SceneObject& object, const Recipe& recipe) {
    const BuildScope scope;
    for (int i = 0; i < int(recipe.emitters.size()); ++i) {
        ParticleSystem& system = (i == 0 ? object : object.AddChild("Emitter")).Add<ParticleSystem>(recipe.emitters[i]);
        system.playOnEnable = !recipe.manual;
        // The place in the list becomes the drawing order, which is what puts later emitters on
        // top.
        system.order = i;
    }
    return object.Get<ParticleSystem>();
}

ObjectTemplate PooledEffect(EffectType type) {
    // Looked up when the template is made, so an EffectType that the table lacks throws then and
    // not in the middle of play.
    const Recipe& recipe = Local<EffectTable>()[EnumName(type)];
    return ObjectTemplate(std::string(EnumName(type)), [type, &recipe](SceneObject& object) {
        Effect& effect = object.Add<Effect>();
        effect.effectType = type;
        effect.particleSystem = Build(object, recipe);
        effect.seftDestroy = true;
        for (const Emitter& emitter : recipe.emitters) {
            // The last particle can be born at the end of the emission and live the longest life:
            // delay 0.2, duration 0.5 and life up to 1 end at 1.7. The longest emitter decides for
            // the whole effect.
            const float end = emitter.delay + emitter.duration + emitter.life.high;
            effect.waitToDestroyTime = std::max(effect.waitToDestroyTime, end);
            // One looping emitter makes the whole effect a looping one, whatever the others do.
            effect.isLoop |= emitter.loop;
        }
    });
}

} // namespace

ParticleSystem& AddEffect(SceneObject& parent, std::string_view name, Vec3 localPosition) {
    const Recipe& recipe = Local<EffectTable>()[name];
    return Build(parent.AddChild(std::string(name), localPosition), recipe);
}

SceneObject& AddHiddenEffect(SceneObject& parent, std::string_view name, Vec3 localPosition) {
    return AddEffect(parent, name, localPosition).Object().SetActive(false);
}

ObjectTemplate EffectTemplate(std::string_view name) {
    const Recipe& recipe = Local<EffectTable>()[name];
    // `recipe` refers to the table's entry and not to a local, so the capture outlives this call.
    return ObjectTemplate(std::string(name), [&recipe](SceneObject& object) { Build(object, recipe); });
}

std::vector<std::string> EffectNames() {
    std::vector<std::string> names;
    for (const auto& entry : Local<EffectTable>().recipes) names.push_back(entry.first);
    return names;
}

Trail& AddTrail(SceneObject& parent, Color color, float width, float seconds, Vec3 localPosition) {
    Trail& trail = parent.AddChild("Trail", localPosition).Add<Trail>();
    trail.color = color;
    trail.width = width;
    trail.seconds = seconds;
    return trail;
}

void FillEffectTemplates(Pool& pool) {
    pool.fxPaperFireworks = EffectTemplate("paperFireworks");
    pool.Smoke = EffectTemplate("Smoke");
    pool.vfxExplosion = EffectTemplate("explosion");
    pool.twEffctPow = EffectTemplate("hitPow");
    // Go by the table's names here: twEffctHit holds "heal", and "hit" is in twEffctHit3.
    pool.twEffctHit = EffectTemplate("heal");
    pool.twEffctHit2 = EffectTemplate("bossHit");
    pool.twEffctHit3 = EffectTemplate("hit");
    // Emptied first, so that filling the same pool again does not add every effect twice.
    pool.effects.clear();
    for (const EffectType type : EnumValues<EffectType>()) pool.effects.push_back(PooledEffect(type));
}

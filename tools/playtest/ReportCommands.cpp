/*
 * Lets a script look at the running game: find lists components by class, shot saves a picture,
 * and state sums up what is loaded, shown and running. The handlers leave the Playtest unused and
 * read the engine's and the game's global state instead. Lists are built first and then set in the
 * answer.
 */
#include <cxxabi.h>

#include "engine/base/Faults.h"
#include "engine/base/TypeName.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "framework/core/EventManager.h"
#include "playtest/Command.h"
#include "playtest/GameState.h"

namespace {

/// Whether the class, or one of its bases, has that name, with or without its namespaces.
bool IsA(const std::type_info& type, const std::string& name) {
    if (ShortTypeName(type) == name || TypeName(type) == name) return true;
    // The Itanium C++ ABI has one kind of type info for a class with a single plain base and
    // another for several or virtual bases. A class without bases is neither, so both casts give
    // null and the search ends there.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsA(*single->__base_type, name);
    }
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    return several && std::ranges::any_of(std::span(several->__base_info, several->__base_count),
                                          [&](const auto& base) { return IsA(*base.__base_type, name); });
}

// Goes by the dynamic type, so asking for a base class also finds what derives from it. An object
// with two matching components is listed twice, and no match gives an empty list, not an error.
void Find(Playtest&, const Arguments& arguments, Json& answer) {
    Json found = Json::List();
    for (const Component* component : Scenes::FindAll<Component>()) {
        if (!component->IsLive() || !IsA(typeid(*component), arguments.Text(0))) continue;
        found.Add(Json::Object().Set("name", component->Object().Name()).Set("position", component->Position()));
    }
    answer.Set("found", found);
}

void Shot(Playtest&, const Arguments& arguments, Json&) { Renderer::SaveScreenshot(arguments.Text(0)); }

/// A rectangle is its left, top, width and height in the pixels of a shot, which count from the top.
Json Controls() {
    Json controls = Json::List();
    for (const Ui::Tappable& control : Ui::TappableControls()) {
        const Box2& box = control.rect;
        Json rect = Json::List();
        // The engine's boxes count y from the bottom, so the top in a shot is the screen's height
        // less max.y. On a screen 720 high, a box from y 100 to 160 has its top at 560 and a
        // height of 60.
        for (const float pixels : {box.min.x, Screen::Size().y - box.max.y, box.Size().x, box.Size().y}) {
            // The cast is needed because lround gives a long, which converts equally well to
            // Json's bool, int and double.
            rect.Add(int(std::lround(pixels)));
        }
        controls.Add(Json::Object().Set("id", control.id).Set("rect", rect));
    }
    return controls;
}

// Set copies the text of its value, so a list must be complete before it goes in; what is added
// later would not show in the answer.
void State(Playtest&, const Arguments&, Json& answer) {
    Json scenes = Json::List();
    for (const Scene* scene : Scenes::Loaded()) scenes.Add(scene->Name());
    Json texts = Json::List();
    for (const std::string& text : Ui::VisibleTexts()) texts.Add(text);

    answer.Set("time", Time::Now(Clock::Device)).Set("timeScale", Time::Scale()).Set("scenes", scenes);
    AddGameState(answer);
    answer.Set("controls", Controls()).Set("texts", texts);
    answer.Set("objects", Scenes::ActiveObjectCount())
        .Set("tweens", Tween::LiveCount())
        .Set("sequences", Sequence::LiveCount())
        .Set("listeners", EventManager::Instance().DelegateLookupCount())
        .Set("faults", Faults::Count());
}

} // namespace

std::vector<Command> ReportCommands() {
    return {
        {"find CLASS", "The name and position of each active component of that class", Find},
        {"shot FILE", "Draw a frame to a PNG", Shot},
        {"state", "What is loaded, shown and running", State},
    };
}

/*
 * Keeps lists of the interface's components and runs them in two steps of the frame. The Interface
 * step routes presses and then steers the joysticks; the Layout step arranges the groups and then
 * lets the scroll views glide. Components are only ever added: the lists hold Refs, and entries
 * whose object is gone are dropped the next time a list is read.
 */
#include "engine/ui/UiSystem.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace {

/// The live ones of a list, which forgets those that are gone.
template <class T> std::vector<T*> LiveOnes(std::vector<Ref<T>>& all) {
    std::erase(all, nullptr);
    std::vector<T*> live;
    for (const Ref<T>& one : all) {
        // A component that is merely not live stays in the list, so it takes part again once it is
        // live.
        if (one->IsLive()) live.push_back(one.Get());
    }
    return live;
}

float KeyAxis(Key less, Key otherLess, Key more, Key otherMore) {
    // Opposite keys cancel out, and holding both keys of one direction still counts as 1.
    return float(Input::IsKeyHeld(more) || Input::IsKeyHeld(otherMore)) -
           float(Input::IsKeyHeld(less) || Input::IsKeyHeld(otherLess));
}

int DepthOf(const SceneObject& object) { return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0; }

} // namespace

UiSystem::UiSystem() {
    Engine::Get().AddStep(Phase::Interface, [this] {
        router.Route();
        SteerJoysticks();
    });
    Engine::Get().AddStep(Phase::Layout, [this] { Arrange(); });
    DrawCanvasesWithFrames();
}

// The space is read only here, so changing it later does not move the canvas to the other list.
void UiSystem::Add(Canvas& canvas) {
    (canvas.space == Canvas::Space::Screen ? screenCanvases : worldCanvases).emplace_back(canvas);
}
void UiSystem::Add(LayoutGroup& group) { layouts.emplace_back(group); }
void UiSystem::Add(ScrollView& view) { scrollViews.emplace_back(view); }
void UiSystem::Add(FloatingJoystick& joystick) { joysticks.emplace_back(joystick); }

UiTree UiSystem::OnScreen(UiTree::Purpose purpose) {
    std::vector<Canvas*> roots = LiveOnes(screenCanvases);
    // A canvas inside another is reached through its parent's tree; kept as a root, it would put
    // its nodes in twice.
    std::erase_if(roots, [](const Canvas* canvas) { return canvas->GetRect().Parent() != nullptr; });
    return UiTree(roots, purpose);
}

std::vector<Canvas*> UiSystem::InWorld() { return LiveOnes(worldCanvases); }

void UiSystem::SteerJoysticks() {
    const Vec2 keys{KeyAxis(Key::A, Key::Left, Key::D, Key::Right), KeyAxis(Key::S, Key::Down, Key::W, Key::Up)};
    for (FloatingJoystick* joystick : LiveOnes(joysticks)) {
        const auto canBeTouched = [&] {
            // Built anew for each joystick, since a tree must not be kept across callbacks, and
            // only while a key is held.
            const UiTree tree = OnScreen();
            const UiTree::Node* node = tree.Find(*joystick);
            return node && tree.Reach(*node);
        };
        // Zero is passed on as well, so the joystick is told when the keys are released or it can
        // no longer be touched.
        joystick->Steer(keys != Vec2{} && canBeTouched() ? keys : Vec2{});
    }
}

// Inner groups go first, as the outer ones place them by the size they have fitted themselves to.
void UiSystem::Arrange() {
    std::vector<LayoutGroup*> groups = LiveOnes(layouts);
    std::erase_if(groups, [](const LayoutGroup* group) { return !group->GetRect().IsShown(); });
    // Groups at the same depth keep the order in which they were added.
    std::ranges::stable_sort(groups, std::greater{}, [](const LayoutGroup* group) { return DepthOf(group->Object()); });
    for (LayoutGroup* group : groups) group->Arrange();
    // Gliding comes last, so it works with the sizes that the groups have set in this frame.
    for (ScrollView* view : LiveOnes(scrollViews)) {
        if (view->GetRect().IsShown()) view->Glide(Time::Delta(Clock::Device));
    }
}

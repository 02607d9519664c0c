/*
 * Follows each press from its start to its release and tells the handlers of the object that it
 * holds. Route first lets go of what was hidden and takes back what is shown again, then handles
 * the pointers, the keys and the wheel. Grab and LetGo are where a press gains and loses its
 * target and handlers. A pointer's press stays in `presses` until it is lifted or cancelled, even
 * while it holds nothing, so a list can still take it over.
 */
#include "engine/ui/PressRouter.h"

#include <ranges>
#include <utility>

#include "engine/base/EnumNames.h"
#include "engine/base/Faults.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

namespace {

// In units.
constexpr float kDragThreshold = 12;
constexpr float kWheelNotch = 80;

template <class Call> void Tell(const std::vector<Ref<PointerHandler>>& handlers, Call call) {
    // Each handler is tested just before its call, because one called earlier may have destroyed
    // it.
    for (const Ref<PointerHandler>& handler : handlers) {
        if (handler) Guard(*handler, [&] { call(*handler); });
    }
}

bool IsShown(const Ref<SceneObject>& object) {
    const Rect* rect = object && object->IsActive() ? object->FindInParents<Rect>() : nullptr;
    return rect && rect->IsShown();
}

} // namespace

ScrollView* ScrollViewAt(const UiTree& tree, Vec2 pixels) {
    const UiTree::Node* hit = tree.Hit(pixels);
    ScrollView* view = hit ? hit->rect->Object().FindInParents<ScrollView>() : nullptr;
    // Only the nearest scroll view counts: if it cannot scroll, the answer is null, and one
    // further out is not tried.
    const UiTree::Node* node = view && view->CanScroll() ? tree.Find(*view) : nullptr;
    return node && node->interactable ? view : nullptr;
}

void PressRouter::Route() {
    LetGoOfHidden();
    TakeBackShown();
    for (const PointerEvent& event : Input::PointerEvents()) {
        if (event.phase == PointerPhase::Down) {
            PointerDown(event.id, event.position);
            continue;
        }
        const auto press = std::ranges::find(presses, event.id, [](const Press& one) { return one.event.pointerId; });
        if (press == presses.end()) continue;
        // A lift also reports its last movement, as a drag before the release. A cancelled press
        // ignores the event's position.
        if (event.phase != PointerPhase::Cancel) PointerMove(*press, event.position);
        if (event.phase == PointerPhase::Move) continue;
        // IsLiftedOnTarget needs a target, and PointerMove may just have taken it away.
        const bool lifted = event.phase == PointerPhase::Up && press->target;
        LetGo(*press, lifted && IsLiftedOnTarget(*press, event.position));
        presses.erase(press);
    }
    RouteKeys();
    if (Input::Wheel() != 0) {
        ScrollView* view = ScrollViewAt(UiSystem::Get().OnScreen(), Input::MousePosition());
        if (view) view->ScrollBy(-Input::Wheel() * kWheelNotch);
    }
}

void PressRouter::PointerDown(int id, Vec2 position) {
    const UiTree tree = UiSystem::Get().OnScreen();
    Press& press =
        presses.emplace_back(Press{.event = {id, position}, .list = ScrollViewAt(tree, position), .start = position});
    // A finger on a gliding list stops it, whatever it lands on.
    if (press.list) press.list->ScrollBy(0);
    Grab(press, tree.Receiver(position));
}

void PressRouter::PointerMove(Press& press, Vec2 position) {
    press.event.delta = position - std::exchange(press.event.position, position);
    if (press.event.delta == Vec2{}) return;
    // Not needed when the list itself was pressed, since it gets the drags already. A press that
    // holds nothing can still become a scroll.
    if (press.list && press.target != &press.list->Object()) {
        // Only movement along the list counts: a sideways slide on a vertical list leaves the
        // press with its control.
        const float travelled = std::abs(glm::dot(position - press.start, press.list->Forward()));
        if (travelled > kDragThreshold * Canvas::PixelsPerUnit()) {
            // Emptied so that the takeover happens once. The copy turns null if a handler destroys
            // the list during the release.
            const Ref<ScrollView> list = std::exchange(press.list, nullptr);
            LetGo(press, false);
            if (list) Grab(press, &list->Object());
        }
    }
    // After a takeover this already reaches the list, with the latest delta alone, so the content
    // does not jump by the distance travelled before.
    Tell(press.handlers, [&](PointerHandler& handler) { handler.OnPointerDrag(press.event); });
}

// A control can move under a finger that holds still, as a popup's buttons do while it springs in. The
// finger that has not slid away is still on the spot of the control that it pressed, wherever that is now.
bool PressRouter::IsLiftedOnTarget(const Press& press, Vec2 pixels) {
    const UiTree tree = UiSystem::Get().OnScreen();
    SceneObject* target = press.target.Get();
    if (tree.Receiver(pixels) == target) return true;
    const Rect* rect = target->Find<Rect>();
    const bool isStill = glm::length(pixels - press.start) <= kDragThreshold * Canvas::PixelsPerUnit();
    return rect && isStill && tree.Receiver(rect->ToPixels(press.spot)) == target;
}

void PressRouter::RouteKeys() {
    for (Press& press : presses) {
        // A key released and pressed again between two frames is held and newly pressed at once:
        // the old press ends here, and the loop below starts a new one.
        if (press.key && (!Input::IsKeyHeld(*press.key) || Input::WasKeyPressed(*press.key))) LetGo(press, false);
    }
    // Unlike a pointer's, a key's press is dropped once it holds nothing, whether through the loop
    // above, hiding, or a Grab that was refused.
    std::erase_if(presses, [](const Press& press) { return press.key && press.handlers.empty(); });
    for (const Key key : EnumValues<Key>()) {
        if (!Input::WasKeyPressed(key)) continue;
        // Built anew for each key, as the handlers of the one before may have changed what is on
        // the screen.
        const UiTree tree = UiSystem::Get().OnScreen();
        for (const UiTree::Node& node : tree.Nodes() | std::views::reverse) {
            if (!node.control || std::ranges::count(node.control->keys, key) == 0) continue;
            const std::optional<Vec2> point = tree.Reach(node);
            if (!point) continue;
            presses.push_back({.event = {PointerEventData::kKeyPointer, *point}, .key = key, .start = *point});
            Grab(presses.back(), &node.rect->Object());
            // The first control that can be reached uses up the key, even if Grab refuses because
            // something else holds it.
            break;
        }
    }
}

void PressRouter::LetGoOfHidden() {
    for (Press& press : presses) {
        if (press.handlers.empty() || IsShown(press.target)) continue;
        const Control* control = press.target ? press.target->Find<Control>() : nullptr;
        // Noted before LetGo, which clears the target.
        if (control && control->isTakenBackWhenShown) press.hidden = press.target;
        LetGo(press, false);
    }
}

void PressRouter::TakeBackShown() {
    for (Press& press : presses) {
        // Grab reports the first landing as pressPosition and the finger's present place as
        // position, which is how a stick resumes from its old centre.
        if (press.hidden && IsShown(press.hidden)) Grab(press, std::exchange(press.hidden, nullptr).Get());
    }
}

void PressRouter::Grab(Press& press, SceneObject* target) {
    // A second finger on a held object gets no handlers, and does not inherit the object when the
    // first is lifted.
    if (!target || std::ranges::any_of(presses, [=](const Press& other) { return other.target.Get() == target; })) {
        return;
    }
    press.target = target;
    press.event.pressPosition = press.start;
    if (const Rect* rect = target->Find<Rect>()) press.spot = rect->FromPixels(press.event.position);
    for (const auto& component : target->Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        // The list is fixed at the press, so a component disabled later still gets its release.
        if (handler && component->IsLive()) press.handlers.emplace_back(handler);
    }
    Tell(press.handlers, [&](PointerHandler& handler) { handler.OnPointerDown(press.event); });
}

void PressRouter::LetGo(Press& press, bool isClick) {
    PointerEventData event = press.event;
    event.isClick = isClick;
    // Target and handlers are cleared before anyone is told, so a handler's release is not sent
    // twice for one press.
    press.target = nullptr;
    Tell(std::exchange(press.handlers, {}), [&](PointerHandler& handler) { handler.OnPointerUp(event); });
}

/*
 * Moves a content rectangle along one axis behind a mask. The offset lives in the content's
 * anchored position, 0 at the start and Range at the end. Drags move it at once and add up in
 * draggedThisFrame; Glide, meant to run once a frame, turns that sum into a velocity, and after
 * the release lets the content coast and springs it back from beyond an end. Setting a position or
 * scrolling by an amount stops the coasting.
 */
#include "engine/ui/ScrollView.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"

namespace {

// Rates are for each second.
constexpr float kFriction = 3.5f;
constexpr float kSpringRate = 14;
constexpr float kVelocityTracking = 30;
constexpr float kSlowestGlide = 20;
/// How much of a drag counts beyond an end.
constexpr float kGive = 0.35f;

} // namespace

ScrollView& ScrollView::Build(SceneObject& object, Axis axis) {
    object.GetOrAdd<Rect>();
    object.Add<Mask>();
    ScrollView& view = object.Add<ScrollView>(axis);
    Rect& content = Rect::Create(object, "Content");
    const bool vertical = axis == Axis::Vertical;
    // Pivot and anchors share the starting edge, so an anchored position of 0 is the start and
    // growing content extends away from it. Across the axis it stretches with the view.
    content.pivot = vertical ? Anchor::Top : Anchor::Left;
    content.anchorMin = vertical ? Anchor::TopLeft : Anchor::BottomLeft;
    content.anchorMax = vertical ? Anchor::TopRight : Anchor::TopLeft;
    view.content = content;
    return view;
}

void ScrollView::OnCreate() {
    Control::OnCreate();
    UiSystem::Get().Add(*this);
}

float ScrollView::Range() const { return std::max(0.0f, (content->Size() - GetRect().Size())[Along()]); }

void ScrollView::SetOffset(float offset) { content->SetAnchoredPosition(Forward() * offset); }

float ScrollView::NormalizedPosition() const {
    const float share = Range() > 0 ? Clamp01(Offset() / Range()) : 0;
    // For a vertical list 1 is the top, also when everything fits.
    return axis == Axis::Vertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
    // The content may have been filled in this very frame.
    if (auto* layout = content->Object().Find<LayoutGroup>(); layout && layout->IsEnabled()) layout->Arrange();
    velocity = 0;
    SetOffset(Range() * Clamp01(axis == Axis::Vertical ? 1 - position : position));
}

void ScrollView::ScrollBy(float units) {
    velocity = 0;
    // With 0 units this still stops a glide and brings content from beyond an end back to it.
    SetOffset(std::clamp(Offset() + units, 0.0f, Range()));
}

void ScrollView::OnPointerDown(const PointerEventData& event) {
    velocity = 0;
    Control::OnPointerDown(event);
}

void ScrollView::OnPointerDrag(const PointerEventData& event) {
    if (!CanScroll()) return;
    // A movement is the difference of two converted points, as converting the delta alone would
    // include the rectangle's own place.
    const Vec2 moved = GetRect().FromPixels(event.position) - GetRect().FromPixels(event.position - event.delta);
    const float units = glm::dot(moved, Forward());
    draggedThisFrame += units;
    const float from = Offset(), to = from + units;
    // Movement inside the range, or back towards it, counts in full. With a range of 100, a drag
    // of 30 from 90 gives 100 + 20 * 0.35 = 107, while one of -5 from 110 gives 105.
    const float free = std::clamp(to, std::min(from, 0.0f), std::max(from, Range()));
    SetOffset(free + (to - free) * kGive);
}

void ScrollView::Glide(float seconds) {
    if (seconds <= 0) return;
    const auto decay = [=](float rate) { return std::exp(-rate * seconds); };
    const float dragged = std::exchange(draggedThisFrame, 0);
    // A finger lifted in this frame may have moved first, and that movement still counts towards
    // the velocity.
    if (IsPressed() || dragged != 0) {
        // Blends in the newest speed by elapsed time, not by frame. A finger that rests before
        // lifting brings the velocity down, so the list is not flung.
        velocity = Lerp(dragged / seconds, velocity, decay(kVelocityTracking));
        return;
    }
    if (std::abs(velocity) < kSlowestGlide) velocity = 0;
    if (velocity == 0 && Overshoot() == 0) return;
    SetOffset(Offset() + velocity * seconds);
    const float overshoot = Overshoot();
    // Beyond an end the speed dies off much faster, so that the spring wins.
    velocity *= decay(overshoot == 0 ? kFriction : 3 * kSpringRate);
    // At 60 frames a second the spring takes about a fifth of the overshoot each time, 50 becoming
    // about 40. The last half unit goes in one step, as shrinking by shares would never quite
    // reach the end.
    SetOffset(Offset() - (std::abs(overshoot) < 0.5f ? overshoot : overshoot * (1 - decay(kSpringRate))));
}

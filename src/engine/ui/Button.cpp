/*
 * Turns pointer events into clicks and a squash, and builds toggles on top. A press or release
 * stamps the device clock, from which DrawnScale computes the scale on demand, with no tween.
 * Toggle changes its state first and then lets Button raise onClick.
 */
#include "engine/ui/Button.h"

namespace {

constexpr float kSquashSeconds = 0.05f;
constexpr float kReboundSeconds = 0.25f;

} // namespace

float Button::DrawnScale() const {
    if (!changedAt) return 1;
    const auto seconds = float(Time::Now(Clock::Device) - *changedAt);
    // Starts halfway so that a tap shows at once: with squash 0.9 it is 0.95 on landing and 0.9
    // after 0.05 s.
    if (IsPressed()) return Lerp(1.0f, squash, 0.5f + 0.5f * seconds / kSquashSeconds);
    // Springs back, a little too far and home again.
    const float t = Clamp01(seconds / kReboundSeconds);
    // The cosine crosses zero at t = 1/3, so the scale passes 1, is about 1.033 at t = 2/3 for
    // squash 0.9, and ends at 1.
    return 1 - (1 - squash) * (1 - t) * std::cos(t * 1.5f * kPi);
}

bool Button::ClicksAtOnce(const PointerEventData& event) const {
    return clicksOnPress || event.pointerId == PointerEventData::kKeyPointer;
}

void Button::OnPointerDown(const PointerEventData& event) {
    changedAt = Time::Now(Clock::Device);
    Control::OnPointerDown(event);
    if (ClicksAtOnce(event)) Click();
}

void Button::OnPointerUp(const PointerEventData& event) {
    changedAt = Time::Now(Clock::Device);
    Control::OnPointerUp(event);
    // The same test as on the press, so one touch does not click twice.
    if (event.isClick && !ClicksAtOnce(event)) Click();
}

void Toggle::OnCreate() {
    Button::OnCreate();
    ShowMarks();
}

void Toggle::Click() {
    // In a group this asks for on each time, and SetIsOn ignores it if already on.
    SetIsOn(group || !isOn);
    Button::Click();
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    if (value && group) {
        for (Toggle* other : group->FindAllInChildren<Toggle>(Search::All)) {
            // This toggle is still off here, so meeting itself in the search does nothing.
            if (other->group == group) other->SetIsOn(false);
        }
    }
    isOn = value;
    ShowMarks();
    onValueChanged(value);
}

void Toggle::ShowMarks() {
    if (onMark) onMark->SetActive(isOn);
    if (offMark) offMark->SetActive(!isOn);
}

/*
 * Answers each question from a fresh snapshot of the screen's canvases, so nothing is remembered
 * between calls. Controls are searched from the front to the back and count as tappable only if
 * UiTree::Reach finds a point where a press gets through. SwipeToReveal covers controls that a
 * scroll view's mask hides entirely, and is meant to be called again after each swipe.
 */
#include "engine/ui/Ui.h"

#include <ranges>

#include "engine/platform/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

std::optional<Ui::Tappable> AsTappable(const UiTree& tree, const UiTree::Node& node) {
    // Reach also turns down a node without a control, so `node.control` can be followed below.
    const std::optional<Vec2> point = tree.Reach(node);
    if (!point) return std::nullopt;
    return Ui::Tappable{node.control->id, node.SeenBounds(), *point, node.control};
}

} // namespace

// Hit, unlike Receiver, also counts controls that are not interactable: they stop a touch without
// answering it.
bool Ui::IsOver(Vec2 pixels) { return UiSystem::Get().OnScreen().Hit(pixels) != nullptr; }

std::vector<Ui::Tappable> Ui::TappableControls() {
    const UiTree tree = UiSystem::Get().OnScreen();
    std::vector<Tappable> found;
    for (const UiTree::Node& node : tree.Nodes() | std::views::reverse) {
        if (!node.control || node.control->id.empty()) continue;
        if (auto tappable = AsTappable(tree, node)) found.push_back(std::move(*tappable));
    }
    return found;
}

std::optional<Ui::Tappable> Ui::FindTappable(std::string_view id) {
    const UiTree tree = UiSystem::Get().OnScreen();
    for (const UiTree::Node& node : tree.Nodes() | std::views::reverse) {
        if (!node.control || node.control->id != id) continue;
        // If the topmost control with this id cannot be reached, one further back with the same id
        // may still be.
        if (auto tappable = AsTappable(tree, node)) return tappable;
    }
    return std::nullopt;
}

std::vector<std::string> Ui::VisibleTexts() {
    const UiTree tree = UiSystem::Get().OnScreen();
    std::vector<std::string> texts;
    for (const UiTree::Node& node : tree.Nodes()) {
        const auto* text = dynamic_cast<const Text*>(node.graphic);
        if (!text || text->text.empty() || text->color.a <= 0) continue;
        if (node.SeenBounds().Within({{}, Screen::Size()}).IsEmpty()) continue;
        texts.push_back(TextLayout::WithoutTags(text->text));
    }
    return texts;
}

std::optional<Ui::Swipe> Ui::SwipeToReveal(std::string_view id) {
    if (FindTappable(id)) return std::nullopt;
    const UiTree tree = UiSystem::Get().OnScreen();
    for (const UiTree::Node& node : tree.Nodes() | std::views::reverse) {
        if (!node.control || node.control->id != id || !node.SeenBounds().IsEmpty()) continue;
        const ScrollView* view = node.rect->Object().FindInParents<ScrollView>();
        if (!view || !view->CanScroll()) continue;
        const Box2 window = view->GetRect().PixelBounds();
        // The drag starts in the middle of the viewport, so the view found there has to be this
        // one.
        if (ScrollViewAt(tree, window.Center()) != view) continue;
        const Vec2 way = (window.Center() - node.rect->PixelBounds().Center()) * glm::abs(view->Forward());
        // The clamp limits a swipe to half the viewport: with a window from y 100 to 500 and the
        // control at -500, `way` is 800 up, but the drag goes from 300 to 500.
        return Swipe{window.Center(), glm::clamp(window.Center() + way, window.min, window.max)};
    }
    return std::nullopt;
}

#pragma once

#include "engine/ui/Rect.h"

/// Places its active children in a row, a column or a grid, before each frame in which it is shown.
/// They keep their own sizes. While it is disabled they stay where they are.
class LayoutGroup final : public UiComponent {
public:
    enum class Flow {
        Row,
        Column,
        Grid, ///< Rows from the top, in cells as large as the largest child.
    };

    explicit LayoutGroup(Flow flow) : flow(flow) {}

    Flow flow;
    float spacing = 0;
    Margins padding;
    /// Where the children gather: one of Anchor.
    Vec2 alignment = Anchor::Center;
    /// Of a grid; with 0, as many as fit.
    int columns = 0;
    /// Makes a row as wide, and a column or grid as high, as its children need.
    bool fitsContent = false;

    /// Lays out now, for code that needs the result before the frame is drawn.
    void Arrange();

private:
    void OnCreate() override;
};

#pragma once

#include "engine/ui/Rect.h"

/// The root of a piece of interface or, below another canvas, a layer of it. Disabling it hides
/// everything below while the objects stay active.
class Canvas final : public UiComponent {
public:
    enum class Space {
        Screen, ///< Covers the screen, over the world.
        World,  ///< As large as its Rect, at its object's pose and scale. It takes no touches.
    };
    /// A screen of any shape shows at least this many units.
    static inline const Vec2 kDesignSize{1280, 720};
    static float PixelsPerUnit();

    explicit Canvas(Space space = Space::Screen) : space(space) {}

    /// Of a root canvas.
    const Space space;
    /// Higher lies on top. With 0, an inner canvas keeps its place in the one around it.
    int sortingOrder = 0;
    /// The raycaster: when off, touches pass through everything below.
    bool takesTouches = true;
    /// In the world: turns to the camera, whatever the object's rotation.
    bool facesCamera = true;
    /// In the world: the most units of the screen's interface that its Rect's height may cover, however
    /// near the camera comes; 0 for no limit. Nearer than that, it shrinks as it approaches.
    float tallestOnScreen = 0;
    /// In the world: a label that keeps apart from the others that do and from the screen's controls and
    /// words. Where two would overlap on the screen, the one of higher `apartRank`, or else the nearer, is
    /// drawn; one that would lie under the screen's interface is not drawn at all.
    bool keepsApart = false;
    int apartRank = 0;

private:
    void OnCreate() override;
};

/// Fades or locks everything on and below its object. What is faded out wholly takes no touches.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;
    /// When off, the controls do not answer.
    bool interactable = true;
    /// When off, touches pass through.
    bool blocksTouches = true;

private:
    void OnCreate() override { GetRect().group = this; }
};

/// On the screen, what lies below it is seen and touched only inside its rectangle.
class Mask final : public UiComponent {
    void OnCreate() override { GetRect().mask = this; }
};

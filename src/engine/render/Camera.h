#pragma once

#include <optional>

#include "engine/render/Lighting.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// Looks along its object's +z. Screen points are pixels from the lower left corner.
class Camera : public Component {
public:
    /// The one that the screen shows: of the live cameras without a target, the one with the highest
    /// priority, and of those the last enabled. Null when there is none.
    static Camera* Main();

    /// From the bottom edge to the top, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.15f;
    float farClip = 500;
    LayerMask cullingMask = kAllLayers;

    int priority = 0;
    /// When it takes the screen over, the picture glides from the camera before it for this long.
    float blendSeconds = 0;

    /// With a Texture::Target it draws there in every frame, and never to the screen.
    TexturePtr target;
    /// In place of the world's.
    std::optional<Lighting> lighting;
    /// In place of the sky; it may be kClear.
    std::optional<Color> background;

    /// How its pictures have gone lately: whether the last was too crowded for the sun's shadows, and how far
    /// these have faded in, from 0 to 1, at that real time.
    struct Crowding {
        bool crowded = false;
        float sunShadows = 1;
        double at = 0;
    };
    mutable Crowding crowding;

    View GetView() const;
    /// Through a point from (0, 0) at the lower left of the picture to (1, 1).
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / GetView().pixels); }
    /// With the distance ahead of the camera as z, which is negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;

private:
    template <class> friend class LiveList;
    void OnEnable() override;
    static Camera* Best(const Camera* except);

    bool listed = false;
    std::uint64_t enabledAs = 0;
    std::optional<View> blendFrom;
    double blendStart = 0;
};

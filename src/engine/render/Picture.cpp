/*
 * Builds objects apart from the world and renders them into a texture. Each PictureOf wraps a
 * builder and its settings in a function that it hands to a Texture; when that function runs, Draw
 * builds the objects in a Mockup, gathers what is shown, places the camera, draws enlarged and
 * reads the result back. Local objects in Draw put the lighting and the driver's state back when
 * it ends, so the order in which they are declared matters.
 */
#include "engine/render/Picture.h"

#include "engine/base/Local.h"
#include "engine/platform/Window.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Model.h"
#include "engine/render/SavedDriverState.h"
#include "engine/render/WorldDrawer.h"
#include "engine/scene/Mockup.h"

namespace {

constexpr int kLargestIcon = 256;

/// A scene's builder may set the world's lighting, which a picture must not.
struct KeptLighting {
    // Runs also when the builder throws.
    ~KeptLighting() { Lighting::Current() = kept; }
    Lighting kept = Lighting::Current();
};

// The pointers refer to components of the mockup's objects, so the mockup must outlive the list.
template <class T> std::vector<T*> Shown(const Mockup& mockup) {
    std::vector<T*> shown;
    for (const SceneObject* root : mockup.Roots()) {
        for (T* component : root->FindAllInChildren<T>()) {
            if (root->IsActive() && component->IsEnabled()) shown.push_back(component);
        }
    }
    return shown;
}

/// Moves the view to the nearest place from which every vertex is in sight.
void Frame(View& view, std::span<MeshRenderer* const> meshes, float margin) {
    // How far the view's sides spread for each metre of depth, less the margin at both edges: 0.06
    // leaves 0.88 of it.
    const Vec2 slope = view.HalfSizeAt(1) * (1 - 2 * margin);
    const Quat toView = glm::conjugate(view.rotation);
    // Where the four sides of the view, pushed in until they touch, cross the plane z = 0.
    Vec2 low{std::numeric_limits<float>::max()}, high = -low;
    Bounds bounds = Bounds::Empty();
    for (const MeshRenderer* renderer : meshes) {
        if (!renderer->mesh || !renderer->Object().IsIn(view.cullingMask)) continue;
        for (const MeshVertex& vertex : renderer->mesh->vertices) {
            const Vec3 point = toView * renderer->Object().ToWorldPoint(vertex.position);
            // A camera at (c, d) sees a point when p - c lies within slope * (p.z - d) either way.
            // So c + slope * d may be no more than the least p + slope * z, and c - slope * d no
            // less than the greatest p - slope * z.
            low = glm::min(low, Vec2{point} + slope * point.z);
            high = glm::max(high, Vec2{point} - slope * point.z);
            bounds.Include(point);
        }
    }
    if (bounds.IsEmpty()) return;
    // Both limits met at once. With slope 0.5 and points at x = -1 and 1, z = 0, low is -1 and
    // high is 1, so the depth is -2. The smaller depth stands farther back and suits both axes.
    const Vec2 depths = (low - high) / (2.0f * slope);
    const float depth = std::min(depths.x, depths.y);
    view.position = view.rotation * Vec3{(low + high) / 2.0f, depth};
    // Halfway to the nearest vertex, to spend depth precision on the object.
    view.nearClip = std::max((bounds.min.z - depth) / 2, 0.01f);
}

Bitmap Draw(const ObjectTemplate::Recipe& build, const PictureSettings& settings) {
    const KeptLighting keptLighting;
    const Mockup mockup;
    build(SceneObject::Create("Picture"));

    WorldShot shot{{.position = settings.from.value_or(Vec3{}),
                    .rotation = Euler(settings.angles.x, settings.angles.y, 0),
                    .fieldOfView = settings.fieldOfView,
                    .cullingMask = settings.cullingMask,
                    .pixels = Vec2(settings.width, settings.height)},
                   settings.lighting,
                   settings.background,
                   Shown<MeshRenderer>(mockup),
                   Shown<Drawable>(mockup),
                   Shown<BlobShadow>(mockup)};
    if (!settings.from) Frame(shot.view, shot.meshes, settings.margin);
    // Comes after framing, as the direction depends on where the camera ended up.
    if (settings.lookAt) shot.view.rotation = LookRotation(*settings.lookAt - shot.view.position);

    Window::PrepareToDraw();
    // Needs the context, so it follows PrepareToDraw. Declared before the framebuffer, it is
    // destroyed after it and has the last word on the bindings.
    const SavedDriverState saved;
    // A picture of 192 by 192 is drawn at 576 by 576, one of 512 by 512 at 1024 by 1024.
    const int samples = std::max(settings.width, settings.height) <= kLargestIcon ? 3 : 2;
    shot.view.pixels *= float(samples);
    Framebuffer framebuffer;
    framebuffer.Bind(settings.width * samples, settings.height * samples);
    Local<WorldDrawer>().Draw(shot);
    return framebuffer.Read(samples);
}

} // namespace

PictureSettings PictureSettings::Scenic(int width, int height, Vec3 from, Vec3 lookAt, Lighting lighting) {
    const float distance = Distance(from, lookAt);
    lighting.shadowDistance = distance * 2;
    // Fog is pushed back by the distance to the subject: a start of 50 seen from 30 away becomes
    // 80.
    lighting.fogStart += distance;
    lighting.fogEnd += distance;
    return {.width = width,
            .height = height,
            .from = from,
            .lookAt = lookAt,
            .fieldOfView = 45,
            .lighting = lighting,
            .background = std::nullopt};
}

TexturePtr PictureOf(ObjectTemplate::Recipe build, PictureSettings settings) {
    // Captured by value, since the function may run long after the caller's own variables are
    // gone.
    return std::make_shared<Texture>(Vec2(settings.width, settings.height), [=] { return Draw(build, settings); });
}

TexturePtr PictureOf(const ObjectTemplate& objectTemplate, PictureSettings settings) {
    return PictureOf([=](SceneObject& root) { objectTemplate.Instantiate(&root); }, settings);
}

TexturePtr PictureOfModel(std::string model, PictureSettings settings) {
    return PictureOf([=](SceneObject& root) { BuildModel(root, model); }, settings);
}

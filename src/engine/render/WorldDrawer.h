#pragma once

#include <map>

#include "engine/render/BlobShadow.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/VertexCache.h"

/// Everything that goes into one picture of the world.
struct WorldShot {
    View view;
    Lighting lighting;
    /// Without one, the sky.
    std::optional<Color> background;
    std::vector<MeshRenderer*> meshes;
    std::vector<Drawable*> drawables;
    std::vector<BlobShadow*> blobs;
    /// Whether the last picture from the same viewpoint was too crowded for the sun's shadows. The count of
    /// pieces must fall some way below the lighting's limit before it is no longer, so that they do not come
    /// and go while it wavers round it. The caller fades them by the lighting's shadow strength.
    bool wasCrowded = false;
};

/// What came of drawing a shot.
struct DrawnWorld {
    bool crowded = false;
};

/// Makes the driver's calls for the world. It needs the context.
class WorldDrawer {
public:
    WorldDrawer();

    /// Clears the framebuffer that is bound, and draws into its viewport.
    DrawnWorld Draw(const WorldShot& shot);

private:
    /// What all batches of a pass share.
    struct Pass {
        const Lighting& lighting;
        Mat4 viewProjection;
        /// Its product with (point, 1) is the fog's thickness there.
        Vec4 fogPlane{};
        std::optional<View> sun{};
    };

    void DrawShadows(const View& sun, const Batch& casters);
    void DrawSky(const View& view, const Lighting& lighting);
    void DrawBatch(const Batch& batch, const Pass& pass);
    void DrawIndexed(const Batch& batch);
    void UseShader(const BatchStyle& style, const Pass& pass);
    static void SetLight(const Shader& shader, const Pass& pass);
    /// Whether the sun's shadows are left out of a view with this many pieces.
    static bool IsCrowded(const WorldShot& shot, std::size_t pieces);

    VertexCache cache;
    ShadowMap shadowMap;
    std::optional<Shader> depthShader;
    std::map<std::string, Shader> shaders;
    GpuName indexBuffer{GpuName::Kind::Buffer};
    VertexBuffer streamBuffer;
    VertexBuffer skyBuffer;
    /// Indices given to the driver since it was last told to start drawing.
    std::size_t unflushed = 0;
};

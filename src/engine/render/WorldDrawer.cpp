/*
 * Draws one picture of the world. Draw gathers the visible pieces for the camera and, when shadows
 * are on, for the sun, sorts them into batches, and then makes the driver's calls: shadow map,
 * clear, solid batches, sky, see-through batches. DrawBatch sets the state of one batch, UseShader
 * picks its program and fills the uniforms, and DrawIndexed sends the triangles. Texture unit 0 is
 * left active between these steps, and all batches refill the same index buffer.
 */
#include "engine/render/WorldDrawer.h"

#include <GLES3/gl3.h>

#include <future>

#include "engine/platform/Window.h"
#include "engine/render/Frustum.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkyShapes.h"

namespace {

// Batches bind their own textures to unit 0, so the shadow map can stay bound here for the whole
// picture.
constexpr int kShadowUnit = 1;
/// How far a surface is lifted before it looks into the shadow map, so that it does not shade itself.
constexpr float kShadowOffsetTexels = 1.5f;
// One cycle takes 12.5 seconds.
constexpr double kFlowCyclesPerSecond = 0.08;
// Just short of the far plane at 1, so that the sky is not clipped and still passes the depth test
// where nothing was drawn.
constexpr float kSkyDepth = 0.99999f;
/// How many triangles a software renderer is given before it is told to start drawing them.
constexpr std::size_t kTrianglesPerHandOver = 12'000;
/// A crowded view gets the sun's shadows back with this share of the lighting's most pieces.
constexpr float kBackFromCrowdShare = 0.8f;

void Set(int uniform, Color color) { glUniform3f(uniform, color.r, color.g, color.b); }
void Set(int uniform, const Mat4& matrix) { glUniformMatrix4fv(uniform, 1, GL_FALSE, &matrix[0].x); }

/// From above, from the sides and from below.
std::array<Color, 3> AmbientColors(const Lighting& lighting) {
    const auto pale = [](Color color) { return color.Lighter(0.7f).Darker(0.25f); };
    switch (lighting.ambientMode) {
    case AmbientMode::Skybox: return {pale(lighting.sky.zenith), pale(lighting.sky.horizon), pale(lighting.sky.nadir)};
    case AmbientMode::Flat: return {lighting.ambientSky, lighting.ambientSky, lighting.ambientSky};
    default: return {lighting.ambientSky, lighting.ambientEquator, lighting.ambientGround};
    }
}

// Only opaque surfaces write depth. The mask also governs glClear, so the depth buffer can only be
// cleared while blending is set to Opaque.
void SetBlending(Blend blend) {
    glDepthMask(blend == Blend::Opaque);
    (blend == Blend::Opaque ? glDisable : glEnable)(GL_BLEND);
}

// Must run before Draw clears, since a scissor test or a depth mask left over from earlier drawing
// would limit the clear as well.
void ResetState() {
    for (const GLenum feature : {GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DITHER}) glDisable(feature);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Colours count as already multiplied by their alpha: 0.5 at alpha 0.5 over 0.8 gives 0.5 +
    // 0.8 * 0.5 = 0.9. With alpha 0 the same setting simply adds.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    SetBlending(Blend::Opaque);
}

// The sun's search gets this list too, so a renderer that the camera's mask leaves out casts no
// shadow either.
std::vector<ShownMesh> ShownMeshes(const WorldShot& shot) {
    std::vector<ShownMesh> meshes;
    meshes.reserve(shot.meshes.size());
    for (const MeshRenderer* renderer : shot.meshes) {
        if (!renderer->material || !renderer->Object().IsIn(shot.view.cullingMask)) continue;
        const MeshRenderer::Measures& measured = renderer->Measured();
        if (!measured.bounds.IsEmpty() && !measured.flattened) meshes.push_back({renderer, &measured, measured.bounds});
    }
    return meshes;
}

TriangleStream StreamOf(const WorldShot& shot, const View& view, std::span<const SeenPiece> pieces) {
    TriangleStream stream;
    for (const Drawable* drawable : shot.drawables) {
        if (drawable->Object().IsIn(view.cullingMask)) drawable->Draw(view, stream);
    }
    const Frustum frustum(view.ViewProjection());
    // The runs serve only the blobs, so they are not worked out when there are none.
    const std::vector<PieceRun> runs = shot.blobs.empty() ? std::vector<PieceRun>{} : RunsOf(pieces);
    for (const BlobShadow* blob : shot.blobs) {
        if (blob->Object().IsIn(view.cullingMask) && frustum.Sees(blob->Reach())) blob->Draw(view, runs, stream);
    }
    return stream;
}

// The offsets follow the struct, but the counts and types are written by hand and must change
// together with it.
VertexBuffer MakeStreamBuffer() {
    using Vertex = TriangleStream::Vertex;
    return VertexBuffer(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                         {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                         {2, GL_FLOAT, offsetof(Vertex, uv)}});
}

// Replaces the buffer's whole content and leaves it bound, which DrawSky relies on.
void UploadStream(const TriangleStream& stream, const VertexBuffer& buffer) {
    buffer.Bind();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(stream.Vertices().size_bytes()), stream.Vertices().data(), GL_STREAM_DRAW);
}

} // namespace

WorldDrawer::WorldDrawer()
    : shadowMap(Window::IsSoftwareDriver() ? 1024 : 2048), streamBuffer(MakeStreamBuffer()),
      skyBuffer(MakeStreamBuffer()) {}

// With a limit of 100, a view becomes crowded at 101 pieces and stays so until it is down to 80. A
// limit of 0 or less turns this off, and a hardware driver is never crowded.
bool WorldDrawer::IsCrowded(const WorldShot& shot, std::size_t pieces) {
    const int most = shot.lighting.mostPiecesForShadows;
    if (most <= 0 || !Window::IsSoftwareDriver()) return false;
    return float(pieces) > float(most) * (shot.wasCrowded ? kBackFromCrowdShare : 1);
}

DrawnWorld WorldDrawer::Draw(const WorldShot& shot) {
    const Lighting& lighting = shot.lighting;
    View view = shot.view;
    // At fogEnd the fog's thickness reaches 1, so nothing is drawn beyond it.
    view.farClip = std::min(view.farClip, lighting.fogEnd);
    // With fog from 20 to 120 metres, a point 70 metres ahead gets (70 - 20) / 100 = 0.5. The
    // lower bound keeps the division valid when start and end coincide.
    const Vec3 fogGradient = view.Forward() / std::max(lighting.fogEnd - lighting.fogStart, 1e-3f);
    Pass pass{lighting,
              view.ViewProjection(),
              {fogGradient, -glm::dot(fogGradient, view.position + view.Forward() * lighting.fogStart)}};

    // Every renderer's boxes are brought up to date here, so that the sun's view can be searched beside the
    // camera's: from then on both only read.
    const std::vector<ShownMesh> meshes = ShownMeshes(shot);
    if (lighting.shadowStrength > 0 && !meshes.empty()) {
        // A software renderer pays for every texel, and a near shadow needs few of them.
        shadowMap.Fit(lighting, /*asFineAsNeeded=*/Window::IsSoftwareDriver());
        pass.sun = shadowMap.SunView(view, lighting);
    }
    // The task holds references to meshes and pass. Both are declared before the future, whose
    // destructor waits for the task, so they outlive it even when an exception leaves this
    // function. Until get returns, pass.sun must not be changed.
    std::future<std::vector<SeenPiece>> sunlit;
    if (pass.sun) sunlit = std::async(std::launch::async, [&] { return FindPieces(meshes, *pass.sun); });
    const std::vector<SeenPiece> pieces = FindPieces(meshes, view);
    // This runs while the sun's search may still be going, so a Drawable's Draw must not alter
    // what the renderers have measured.
    const TriangleStream stream = StreamOf(shot, view, pieces);
    const std::vector<SeenPiece> inSunlight = sunlit.valid() ? sunlit.get() : std::vector<SeenPiece>{};
    // The shadow map is only read by lit pieces. With none in sight, the shadow pass can be
    // skipped.
    if (pieces.empty()) pass.sun.reset();

    // A texture may be a picture that is yet to be drawn, by this very function.
    for (const SeenPiece& seen : pieces) {
        if (seen.renderer->material->texture) seen.renderer->material->texture->Handle();
    }
    for (const TriangleStream::Group& group : stream.Groups()) {
        if (group.texture) group.texture->Handle();
    }

    // Asking for the handles above may have drawn another picture, which uses this counter and the
    // cache too. Both are therefore set up only now, and nothing from here to the end may start a
    // nested Draw.
    unflushed = 0;
    cache.Begin();
    const DrawList list(cache, view, pass.sun, pieces, inSunlight, stream, lighting.fewestPixelsToCastShadow);
    cache.Upload();

    ResetState();
    if (pass.sun) DrawShadows(*pass.sun, list.casters);
    const Color clear = shot.background.value_or(lighting.sky.horizon);
    // Multiplied by alpha to match the blending: white at alpha 0.5 clears to 0.5 in all four
    // channels.
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    UploadStream(stream, streamBuffer);
    for (const Batch& batch : list.solid) DrawBatch(batch, pass);
    // The sky comes after the solid batches, which hide most of its pixels by depth, and before
    // the see-through ones. Those write no depth, so a later sky would paint over them.
    if (!shot.background) DrawSky(view, lighting);
    for (const Batch& batch : list.seeThrough) DrawBatch(batch, pass);
    return {.crowded = IsCrowded(shot, pieces.size())};
}

// The bound framebuffer and viewport are remembered and put back, because Draw goes on to clear
// and fill them.
void WorldDrawer::DrawShadows(const View& sun, const Batch& casters) {
    GLint framebuffer = 0, viewport[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);

    shadowMap.BeginDrawing();
    if (!depthShader) depthShader.emplace("depth");
    depthShader->Use();
    Set((*depthShader)["viewProjection"], sun.ViewProjection());
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the casters slightly away from the sun, more so on steep slopes, so that lit surfaces
    // do not shade themselves.
    glPolygonOffset(1, 2);
    DrawIndexed(casters);
    glDisable(GL_POLYGON_OFFSET_FILL);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap.TextureName());
    // DrawBatch binds to whichever unit is active; without this it would replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
}

// It lies behind everything, and so is only drawn where nothing else was.
void WorldDrawer::DrawSky(const View& view, const Lighting& lighting) {
    // Position and orthographic size are left out: the sky turns with the camera but does not move
    // with it, and it is in perspective even when the view is orthographic.
    const View skyView{.rotation = view.rotation, .fieldOfView = view.fieldOfView, .pixels = view.pixels};
    TriangleStream sky;
    AddSky(lighting, skyView, sky);
    // The sky has its own buffer because the see-through batches still need what is in
    // streamBuffer.
    UploadStream(sky, skyBuffer);

    Mat4 matrix = skyView.ViewProjection();
    // Makes z a fixed share of w, so that after the division by w every vertex has the depth
    // kSkyDepth.
    for (int column = 0; column < 4; ++column) matrix[column].z = matrix[column].w * kSkyDepth;
    // The pass has no fog plane, so its zeros give the sky a fog thickness of 0.
    UseShader({.streamed = true}, {lighting, matrix});
    for (const TriangleStream::Group& group : sky.Groups()) {
        if (group.vertexCount == 0) continue;
        SetBlending(group.blend);
        // SetBlending turns depth writing on for opaque groups, and the sky must not write any.
        glDepthMask(GL_FALSE);
        glDrawArrays(GL_TRIANGLES, GLint(group.firstVertex), GLsizei(group.vertexCount));
        Renderer::CountDraw(int(group.vertexCount / 3));
    }
}

void WorldDrawer::DrawBatch(const Batch& batch, const Pass& pass) {
    if (batch.indices.empty()) return;
    SetBlending(batch.style.blend);
    UseShader(batch.style, pass);
    if (batch.style.texture) glBindTexture(GL_TEXTURE_2D, batch.style.texture->Handle());
    // Floors and walls give way to whatever lies flush on them: a path, a pad or a step of the same height.
    const bool givesWay = batch.style.pattern == Pattern::Grid;
    if (givesWay) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Moves the depth away from the camera, so that the flush surface wins whichever of the
        // two is drawn first.
        glPolygonOffset(1, 4);
    }
    DrawIndexed(batch);
    if (givesWay) glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldDrawer::DrawIndexed(const Batch& batch) {
    if (batch.indices.empty()) return;
    (batch.style.streamed ? streamBuffer : cache.Buffer()).Bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(batch.indices).size_bytes()), batch.indices.data(),
                 GL_STREAM_DRAW);
    // A software renderer rasterizes on threads of its own once it is told to start. A crowded view is handed
    // over in parts, so that it draws one while the next is prepared.
    const std::size_t most = Window::IsSoftwareDriver() ? 3 * kTrianglesPerHandOver : batch.indices.size();
    // The counter runs on from batch to batch. With a software driver the limit is 36,000 indices:
    // if 30,000 are waiting, a batch of 48,000 goes out as 6,000, 36,000 and 6,000, with a flush
    // after the first two. Otherwise the limit is the batch's own size, and it goes out in one
    // call.
    for (std::size_t first = 0; first < batch.indices.size();) {
        const std::size_t count = std::min(batch.indices.size() - first, most - unflushed);
        glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
        first += count;
        unflushed += count;
        // Keeps the counter below the limit between calls; above it, the unsigned subtraction
        // would wrap round.
        if (unflushed >= most) {
            glFlush();
            unflushed = 0;
        }
    }
    Renderer::CountDraw(int(batch.indices.size() / 3));
}

void WorldDrawer::UseShader(const BatchStyle& style, const Pass& pass) {
    const std::string name = style.streamed ? "stream" : "surface";
    std::string defines;
    if (style.shadowed) defines += "#define SHADOW\n";
    if (style.texture) defines += "#define TEXTURE\n";
    if (style.pattern == Pattern::Grid) defines += "#define GRID\n";
    if (style.pattern == Pattern::Flow) defines += "#define FLOW\n";
    if (style.blend != Blend::Opaque && !style.streamed) defines += "#define BLEND\n";
    // The name and defines together are the key, and a program is built only when its key is new.
    // The defines are added in a fixed order, so equal styles find the same program.
    const Shader& shader = shaders.try_emplace(name + defines, name, defines).first->second;

    shader.Use();
    Set(shader["viewProjection"], pass.viewProjection);
    glUniform4fv(shader["fogPlane"], 1, &pass.fogPlane.x);
    // Streamed batches get no light, shadow or pattern uniforms.
    if (style.streamed) return;
    SetLight(shader, pass);
    glUniform1f(shader["coverage"], style.blend == Blend::Additive ? 0 : 1);
    Set(shader["patternColor"], style.patternColor);
    // Cut to its fraction before it becomes a float, so that a long run costs no precision: at 30
    // seconds 2.4 cycles give 0.4.
    glUniform1f(shader["flowPhase"], float(std::fmod(Time::Now() * kFlowCyclesPerSecond, 1)));
}

void WorldDrawer::SetLight(const Shader& shader, const Pass& pass) {
    const Lighting& lighting = pass.lighting;
    const Vec3 toSun = -lighting.SunDirection();
    const auto [above, around, below] = AmbientColors(lighting);
    glUniform3fv(shader["toSun"], 1, &toSun.x);
    Set(shader["sunColor"], lighting.sunColor);
    Set(shader["ambientSky"], above);
    Set(shader["ambientEquator"], around);
    Set(shader["ambientGround"], below);
    Set(shader["fogColor"], lighting.sky.horizon);
    if (!pass.sun) return;
    // The size of a shadow texel in metres: a half height of 20 over 2048 pixels gives about 0.02,
    // and so an offset of about 0.03.
    const float texel = 2 * pass.sun->orthographicSize / pass.sun->pixels.y;
    // Halving and then adding 0.5 takes clip space, -1 to 1, to the 0 to 1 of texture coordinates
    // and depths.
    Set(shader["shadowMatrix"], Compose(Vec3{0.5f}, {}, Vec3{0.5f}) * pass.sun->ViewProjection());
    glUniform2f(shader["shadowOffsetAndStrength"], texel * kShadowOffsetTexels, lighting.shadowStrength);
    glUniform1f(shader["shadowTexel"], 1 / pass.sun->pixels.y);
    glUniform1i(shader["shadowMap"], kShadowUnit);
}

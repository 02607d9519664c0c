// The painter's shapes, pictures and characters; see Painter::Vertex. Each kind passes on only what its
// pixels need, since the software rasterizer sets up every value for every triangle.
uniform mat4 projection;

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inPlace;
layout(location = 2) in vec4 inShape;
layout(location = 3) in vec3 inFinish;
layout(location = 4) in vec4 inFill;
layout(location = 5) in vec4 inOutline;

out vec4 fill;
#if defined(PICTURE) || defined(CHARACTERS)
out vec4 place;
#elif defined(SHAPE)
out vec2 place;
#endif
#if defined(SHAPE) || defined(PICTURE)
flat out vec4 shape;
flat out vec3 finish;
flat out vec4 outline;
#endif

void main() {
    gl_Position = projection * vec4(inPosition, 1.0);
    fill = inFill;
#if defined(PICTURE) || defined(CHARACTERS)
    place = inPlace;
#elif defined(SHAPE)
    place = inPlace.xy;
#endif
#if defined(SHAPE) || defined(PICTURE)
    shape = inShape;
    finish = inFinish;
    outline = inOutline;
#endif
}

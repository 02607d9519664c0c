// Unlit triangles with premultiplied colours. TEXTURE: with a picture.
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;

uniform mat4 viewProjection;
uniform vec4 fogPlane;

out vec4 tint;
#ifdef TEXTURE
out vec2 point;
#endif

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    tint = color * (1.0 - clamp(dot(fogPlane, vec4(position, 1.0)), 0.0, 1.0));
#ifdef TEXTURE
    point = uv;
#endif
}

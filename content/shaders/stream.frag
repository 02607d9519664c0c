in vec4 tint;
#ifdef TEXTURE
uniform sampler2D picture;
in vec2 point;
#endif

out vec4 result;

void main() {
    result = tint;
#ifdef TEXTURE
    result *= texture(picture, point);
#endif
}

// Colours are multiplied by their alpha, and distances are in pixels.
in vec4 fill;
out vec4 color;

#ifdef PLAIN
void main() { color = fill; }
#else
flat in vec4 shape;
flat in vec3 finish;
flat in vec4 outline;

// How far a point lies outside the rounded rectangle.
float Outside(vec2 point) {
    vec2 q = abs(point) - shape.xy;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - shape.z;
}

float Cover(float outside) { return clamp(0.5 - outside * finish.y, 0.0, 1.0); }

// The face inside the outline, which lies inside the edge.
vec4 Edged(vec4 face, float outside) {
    float inner = Cover(outside + shape.w);
    return face * inner + outline * (Cover(outside) - inner);
}

#ifdef PICTURE
uniform sampler2D picture;

in vec4 place;

// Leans towards the larger copy of a picture that is drawn small.
const float kCrispness = -0.6;
const vec3 kBrightness = vec3(0.3, 0.55, 0.15);

void main() {
    vec4 face = fill * texture(picture, vec2(place.z, 1.0 - place.w), kCrispness);
    face.rgb = mix(face.rgb, vec3(dot(face.rgb, kBrightness)), finish.z);
    color = Edged(face, Outside(place.xy));
}
#else
#ifdef CHARACTERS
uniform sampler2D picture;

in vec4 place;
#else
in vec2 place;
#endif

const vec3 kLipShade = vec3(0.8, 0.8, 0.9);

void main() {
    float outside = Outside(place.xy);
#ifdef CHARACTERS
    // A character's edge comes from its distance field; a shape here reads it but weighs it by nothing.
    outside += (0.5 - texture(picture, place.zw).r) * finish.z;
#endif
    vec4 face = fill;
    float onLip = finish.x > 0.0 ? 1.0 - Cover(Outside(place.xy - vec2(0.0, finish.x)) + shape.w) : 0.0;
    // Multiplying by its own colour deepens a hue where plain darkening would muddy it.
    face.rgb *= mix(vec3(1.0), kLipShade * (0.6 + 0.4 * face.rgb), onLip);
    color = Edged(face, outside);
}
#endif
#endif

uniform vec3 fogColor;

in vec4 litAndFog;
#ifdef SHADOW
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
in vec3 shadowPoint;
in vec3 sunShare;
#endif
#ifdef BLEND
uniform float coverage; // 0 adds to the picture
flat in float alpha;
#endif
#if defined(GRID) || defined(FLOW) || defined(TEXTURE)
in vec2 point;
#endif
#ifdef TEXTURE
uniform sampler2D picture;
#endif
#ifdef FLOW
uniform vec3 patternColor;
uniform float flowPhase;

// Like a sine with a period of 1, from 0 to 1, and much cheaper.
vec2 Wave(vec2 at) {
    vec2 ramp = abs(fract(at) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}
#endif

out vec4 result;

void main() {
    vec4 color = vec4(litAndFog.rgb, 1.0);
#ifdef SHADOW
    vec2 fromMiddle = abs(shadowPoint.xy - 0.5);
    float within = clamp((0.5 - max(fromMiddle.x, fromMiddle.y)) * 14.0, 0.0, 1.0);
    vec3 aside = vec3(0.45, 0.3, 0.0) * shadowTexel;
    float sunlit = 0.5 * (texture(shadowMap, shadowPoint + aside) + texture(shadowMap, shadowPoint - aside));
    color.rgb -= sunShare * (within * (1.0 - sunlit));
#endif
#ifdef GRID
    // A chequerboard that is blurred by one pixel, and so fades out where its tiles get small.
    vec2 side = clamp((abs(fract(point * 0.5 + 0.25) - 0.5) - 0.25) * 4.0 / (fwidth(point) + 1e-4), -1.0, 1.0);
    color.rgb *= 0.97 + 0.03 * side.x * side.y;
#endif
#ifdef FLOW
    vec2 bent = point + 0.3 * Wave(point.yx * 0.61 + flowPhase) + 0.1 * Wave(point.yx * 1.73 - flowPhase);
    vec2 cells = Wave(vec2(bent.x + bent.y * 0.5, bent.y - bent.x * 0.3));
    float vein = 1.0 - abs(cells.x + cells.y - 0.8) * 1.7;
    color.rgb = mix(color.rgb, patternColor, 0.3 * max(vein, 0.0) + 0.6 * smoothstep(0.72, 0.86, vein));
#endif
#ifdef TEXTURE
    color *= texture(picture, point);
#endif
    color.rgb = mix(color.rgb, fogColor * color.a, clamp(litAndFog.w, 0.0, 1.0));
#ifdef BLEND
    result = vec4(color.rgb, color.a * coverage) * alpha;
#else
    result = vec4(color.rgb, 1.0);
#endif
}

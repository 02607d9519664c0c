// Lit meshes. SHADOW: takes the sun's shadows. BLEND: see-through. GRID, FLOW or TEXTURE: its design.
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal; // w: how much it shines by itself
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

uniform mat4 viewProjection;
uniform vec4 fogPlane;
uniform vec3 toSun, sunColor, ambientSky, ambientEquator, ambientGround;

out vec4 litAndFog;
#ifdef SHADOW
uniform mat4 shadowMatrix;
uniform vec2 shadowOffsetAndStrength;
out vec3 shadowPoint;
out vec3 sunShare;
#endif
#ifdef BLEND
flat out float alpha;
#endif
#if defined(GRID) || defined(FLOW) || defined(TEXTURE)
out vec2 point;
#endif

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vec3 ambient = mix(ambientEquator, normal.y > 0.0 ? ambientSky : ambientGround, abs(normal.y));
    // Tells the two shaded sides of a block apart.
    ambient *= 1.0 - 0.09 * normal.x * normal.x;
    vec3 sun = color.rgb * sunColor * (max(dot(normal.xyz, toSun), 0.0) * (1.0 - normal.w));
    litAndFog = vec4(color.rgb * mix(ambient, vec3(1.0), normal.w) + sun, dot(fogPlane, vec4(position, 1.0)));
#ifdef SHADOW
    shadowPoint = (shadowMatrix * vec4(position + normal.xyz * shadowOffsetAndStrength.x, 1.0)).xyz;
    sunShare = sun * shadowOffsetAndStrength.y;
#endif
#ifdef BLEND
    alpha = color.a;
#endif
#if defined(GRID) || defined(FLOW) || defined(TEXTURE)
    point = uv;
#endif
}

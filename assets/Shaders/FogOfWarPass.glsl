// Tints the ground by the fog amount of its cell: clear inside the box, a cloudy poison haze outside it, and a
// glowing seam where the two meet. Revealed ground only ever fogs part way again, so the haze reaches its full
// strength at half fog.
uniform sampler2D uFog;
uniform vec4 uFogColor;
uniform vec2 uFogOffset;
uniform float uFogSize;
uniform float uOutsideFog;

// A value for each whole cell, from integer arithmetic alone: far cheaper than a sine on the software renderer.
float Hash(vec2 p) {
    uvec2 q = uvec2(ivec2(p) + 32768) * uvec2(1664525u, 22695477u);
    uint n = (q.x ^ (q.y >> 7u) ^ (q.y << 9u)) * 2654435761u;
    n ^= n >> 15u;
    return float(n >> 8u) * (1.0 / 16777216.0);
}

float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), f.x),
               f.y);
}

void main() {
    vec2 cell = (vGround - uFogOffset) / uFogSize + 0.5;
    bool inside = all(greaterThanEqual(cell, vec2(0.0))) && all(lessThanEqual(cell, vec2(1.0)));
    float fog = inside ? texture(uFog, cell).r : uOutsideFog;
    float haze = smoothstep(0.0, 0.5, fog);
    float cloud = Noise(vGround * 0.16) * 0.65 + Noise(vGround * 0.55 + 7.0) * 0.35;
    float seam = smoothstep(0.04, 0.2, fog) * (1.0 - smoothstep(0.2, 0.45, fog));
    vec3 tint = mix(uFogColor.rgb * 0.8, uFogColor.rgb * 1.5 + 0.06, cloud);
    vec3 glow = mix(uFogColor.rgb, vec3(1.0, 0.75, 1.0), 0.75);
    color = vec4(mix(tint, glow, seam), max(haze * uFogColor.a * (0.85 + 0.3 * cloud), seam * 0.8));
}

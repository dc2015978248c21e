// Tints the ground by the fog amount of its cell: clear inside the box, the fog colour outside it.
uniform sampler2D uFog;
uniform vec4 uFogColor;
uniform vec2 uFogOffset;
uniform float uFogSize;
uniform float uOutsideFog;

void main() {
    vec2 cell = (vGround - uFogOffset) / uFogSize + 0.5;
    bool inside = all(greaterThanEqual(cell, vec2(0.0))) && all(lessThanEqual(cell, vec2(1.0)));
    float fog = inside ? texture(uFog, cell).r : uOutsideFog;
    color = vec4(uFogColor.rgb, fog * uFogColor.a);
}

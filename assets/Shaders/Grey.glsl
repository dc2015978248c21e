// Mixes the picture with its own brightness.
uniform sampler2D uSource;
uniform float _LuminosityAmount;

void main() {
    vec4 source = texture(uSource, vUv);
    float brightness = dot(source.rgb, vec3(0.299, 0.587, 0.114));
    color = vec4(mix(source.rgb, vec3(brightness), _LuminosityAmount), source.a);
}

uniform sampler2D uSource;
void main() { color = texture(uSource, vUv).bgra; }

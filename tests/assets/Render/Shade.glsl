uniform sampler2D uGrid;
void main() { color = vec4(1.0, 0.0, 0.0, texture(uGrid, vGround / 10.0 + 0.5).r); }

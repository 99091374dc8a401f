uniform vec4 color;
// Where there is one, this very surface as drawn from the light.
uniform sampler2D mainTexture;

out vec4 pixel;

void main() {
    // On its far side the light leaves no shadow to be seen, and none lies outside the map.
    bool isFacingLight = dot(SurfaceNormal(), shadowDirection) < 0.0;
    vec3 at = InShadowMap(worldPosition);
    if (!hasShadow || !isFacingLight || clamp(at, 0.0, 1.0) != at) discard;
    pixel = vec4(0.0, 0.0, 0.0, hasTexture ? textureLod(mainTexture, at.xy, 0.0).a : color.a * (1.0 - Sunlight(at)));
}

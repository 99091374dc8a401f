uniform float metallic;
uniform float roughness;
uniform sampler2D metallicRoughnessMap;
uniform sampler2D normalMap;
uniform float normalScale;
uniform vec3 emission;
uniform sampler2D emissionMap;

out vec4 pixel;

// Looks the shadow up a little above the surface, so that a curved one does not shadow itself.
float SunlightAbove(vec3 normal) {
    float lift = shadowTexelWidth * (isShadowSoft ? 2.5 : 1.2);
    return Sunlight(InShadowMap(worldPosition + normal * lift));
}

void main() {
    vec3 normal = SurfaceNormal();
    float sunlight = hasShadow ? SunlightAbove(normal) : 1.0;
    if (hasNormalMap) {
        vec3 bend = texture(normalMap, uv).xyz * 2.0 - 1.0;
        normal = Bend(normal, vec3(bend.xy * normalScale, bend.z), uv);
    }

    vec2 finish = vec2(roughness, metallic);
    if (hasMetallicRoughness) finish *= texture(metallicRoughnessMap, uv).gb;
    finish = clamp(finish, vec2(0.08, 0.0), vec2(1.0));
    vec3 glow = hasEmissionMap ? emission * ToLinear(texture(emissionMap, uv).rgb) : emission;

    vec4 base = BaseColor();
    Surface surface = Surface(normal, Direction(eye - worldPosition), base.rgb * (1.0 - finish.y),
                              mix(vec3(0.04), base.rgb, finish.y), finish.x);
    pixel = vec4(ToSrgb(RollOff(AmbientLight(surface) + DirectLight(surface, sunlight) + glow)), base.a);
}

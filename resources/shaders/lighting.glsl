// Metallic-roughness lighting, in linear colour.

// Three for each light: its colour and range; its direction and the cosine of the angle at which it has faded
// out; its position and the cosine of the angle within which it is full.
uniform vec4 lights[21];

const vec3 sky = vec3(0.40, 0.43, 0.48);
const vec3 ground = vec3(0.20, 0.18, 0.16);
// Together with the light from all round, a light of intensity 1 makes white about white.
const float lightStrength = 0.9;

struct Surface {
    vec3 normal;
    vec3 toEye;
    vec3 diffuse;
    vec3 specular;  // What it reflects when seen straight on.
    float roughness;
};

float Grazing(float cosine) {
    float rest = clamp(1.0 - cosine, 0.0, 1.0);
    float squared = rest * rest;
    return squared * squared * rest;
}

// What a surface sends to the eye of a white light: Lambert, and the GGX distribution of facets.
vec3 Reflected(Surface surface, vec3 toLight) {
    vec3 halfway = Direction(toLight + surface.toEye);
    float lit = max(dot(surface.normal, toLight), 0.0);
    float seen = max(dot(surface.normal, surface.toEye), 1e-3);
    float aligned = max(dot(surface.normal, halfway), 0.0);

    float slope = surface.roughness * surface.roughness;
    float spread = slope / (aligned * aligned * (slope * slope - 1.0) + 1.0);
    float unhidden = 0.5 / mix(2.0 * lit * seen, lit + seen, slope);
    vec3 fresnel = mix(surface.specular, vec3(1.0), Grazing(dot(halfway, toLight)));
    return (surface.diffuse + fresnel * (spread * spread * unhidden)) * (lit * lightStrength);
}

// What a mirror shows in a direction: a sky that is brightest low down, over a darker ground.
vec3 Surroundings(float height, float roughness) {
    float blur = 0.06 + roughness * roughness * 1.6;
    vec3 above = sky * (2.3 - 0.9 * abs(height));
    return mix(ground * (1.0 - 0.5 * height), above, smoothstep(-blur, blur, height));
}

vec3 AmbientLight(Surface surface) {
    vec3 atEdge = max(vec3(1.0 - surface.roughness), surface.specular);
    vec3 fresnel = mix(surface.specular, atEdge, Grazing(dot(surface.normal, surface.toEye)));
    vec3 mirrored = Surroundings(reflect(-surface.toEye, surface.normal).y, surface.roughness);
    // The side that faces the eye gets a little more, which keeps shapes readable in the shade.
    float facing = 0.8 + 0.25 * dot(surface.normal, surface.toEye);
    return surface.diffuse * mix(ground, sky, surface.normal.y * 0.5 + 0.5) * facing +
           fresnel * mirrored * (1.0 - 0.35 * surface.roughness);
}

// `sunlight` is the share of the first directional light that no shadow takes.
vec3 DirectLight(Surface surface, float sunlight) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < sunCount; ++i) {
        sum += Reflected(surface, -lights[3 * i + 1].xyz) * lights[3 * i].rgb * (i == 0 ? sunlight : 1.0);
    }
    for (int i = sunCount; i < sunCount + lampCount; ++i) {
        vec4 colorAndRange = lights[3 * i];
        vec4 axis = lights[3 * i + 1];
        vec4 place = lights[3 * i + 2];
        vec3 offset = (place.xyz - worldPosition) / colorAndRange.w;
        vec3 toLight = Direction(offset);
        float nearness = max(1.0 - dot(offset, offset), 0.0);
        float cone = smoothstep(axis.w, place.w, -dot(toLight, axis.xyz));
        sum += Reflected(surface, toLight) * colorAndRange.rgb * (nearness * nearness * cone);
    }
    return sum;
}

// Leaves all but the brightest colours alone. Those near white gently, and pale as they grow.
vec3 RollOff(vec3 light) {
    const float knee = 0.8;
    float peak = max(max(light.r, light.g), max(light.b, knee));
    float excess = peak - knee;
    float shown = knee + (1.0 - knee) * excess / (excess + 1.0 - knee);
    float lost = 0.15 * (peak - shown);
    return mix(light * (shown / peak), vec3(shown), lost / (1.0 + lost));
}

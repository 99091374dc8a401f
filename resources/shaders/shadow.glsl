uniform highp sampler2DShadow shadowMap;
uniform mat4 worldToShadow;
uniform vec3 shadowDirection;
uniform float shadowTexelWidth;

// A point's place in the map. Whatever lies beyond the casters counts as just behind them.
vec3 InShadowMap(vec3 point) {
    vec3 at = (worldToShadow * vec4(point, 1.0)).xyz;
    return vec3(at.xy, min(at.z, 1.0));
}

// A bell that ends three texels from its middle.
vec3 Bell(vec3 texels) {
    vec3 height = max(1.0 - texels * texels / 9.0, 1e-3);
    return height * height;
}

// Weighs six texels along one axis with three lookups, each of which mixes two neighbours.
void Spread(float at, float side, out vec3 places, out vec3 weights) {
    float texel = at * side - 0.5;
    vec3 firsts = floor(texel) + vec3(-2.0, 0.0, 2.0);
    vec3 seconds = Bell(firsts + 1.0 - texel);
    weights = Bell(firsts - texel) + seconds;
    places = (firsts + seconds / weights + 0.5) / side;
    weights /= weights.x + weights.y + weights.z;
}

// How much of the light gets to a place in the map, from 0 to 1.
float Sunlight(vec3 at) {
    if (!isShadowSoft) return textureLod(shadowMap, at, 0.0);

    float side = float(textureSize(shadowMap, 0).x);
    vec3 xs, xWeights, ys, yWeights;
    Spread(at.x, side, xs, xWeights);
    Spread(at.y, side, ys, yWeights);
    float light = 0.0;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            light += xWeights[x] * yWeights[y] * textureLod(shadowMap, vec3(xs[x], ys[y], at.z), 0.0);
        }
    }
    return light;
}

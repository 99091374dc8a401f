uniform highp sampler2DShadow shadowMap;
uniform mat4 worldToShadow;
uniform vec3 shadowDirection;
uniform float shadowTexelWidth;

// A point's place in the map. Whatever lies beyond the casters counts as just behind them.
vec3 InShadowMap(vec3 point) {
    vec3 at = (worldToShadow * vec4(point, 1.0)).xyz;
    return vec3(at.xy, min(at.z, 1.0));
}

// A bell that ends four texels from its middle.
vec4 Bell(vec4 texels) {
    return max(1.0 - texels * texels / 16.0, 1e-3);
}

// Weighs eight texels along one axis with four lookups, each of which mixes two neighbours.
void Spread(float at, float side, out vec4 places, out vec4 weights) {
    float texel = at * side - 0.5;
    vec4 firsts = floor(texel) + vec4(-3.0, -1.0, 1.0, 3.0);
    vec4 seconds = Bell(firsts + 1.0 - texel);
    weights = Bell(firsts - texel) + seconds;
    places = (firsts + seconds / weights + 0.5) / side;
    weights /= dot(weights, vec4(1.0));
}

// How much of the light gets to a place in the map, from 0 to 1.
float Sunlight(vec3 at) {
    if (!isShadowSoft) return textureLod(shadowMap, at, 0.0);

    float side = float(textureSize(shadowMap, 0).x);
    vec4 xs, xWeights, ys, yWeights;
    Spread(at.x, side, xs, xWeights);
    Spread(at.y, side, ys, yWeights);
    float light = 0.0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            light += xWeights[x] * yWeights[y] * textureLod(shadowMap, vec3(xs[x], ys[y], at.z), 0.0);
        }
    }
    return light;
}

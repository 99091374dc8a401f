// Targets and textures hold sRGB, and unlit colours pass through untouched. Only lighting is done in linear.

// Within half a step of eight bits, and much cheaper than a power.
vec3 ToLinear(vec3 srgb) {
    vec3 curve = srgb * (srgb * (srgb * (srgb * -0.10256 + 0.50111) + 0.5745) + 0.02579) + 0.00117;
    return mix(curve, srgb / 12.92, lessThan(srgb, vec3(0.04045)));
}

vec3 ToSrgb(vec3 linear) {
    vec3 curve = 1.055 * pow(max(linear, 0.0031308), vec3(1.0 / 2.4)) - 0.055;
    return mix(curve, linear * 12.92, lessThan(linear, vec3(0.0031308)));
}

// Of length one, or zero for a vector that has no direction.
vec3 Direction(vec3 vector) {
    return vector * inversesqrt(max(dot(vector, vector), 1e-30));
}

// Depth alone: for depth-only surfaces and for casters in the shadow map.

in vec3 worldPosition;

uniform mat4 worldToCurtain;
uniform vec3 eyeAtCurtain;

// Whether the line from the eye to this point passes through the curtain.
bool IsBehindCurtain() {
    vec3 point = (worldToCurtain * vec4(worldPosition, 1.0)).xyz;
    vec2 crossing = abs(point.xy * eyeAtCurtain.z - eyeAtCurtain.xy * point.z);
    return point.z * eyeAtCurtain.z < 0.0 && max(crossing.x, crossing.y) <= abs(eyeAtCurtain.z - point.z);
}

void main() {
    if (isCutout) BaseColor();
    if (hasCurtain && IsBehindCurtain()) discard;
}

in vec3 worldPosition;
in vec3 worldNormal;

uniform vec3 eye;

// The normal of the side that is seen. A mesh without normals is shaded flat.
vec3 SurfaceNormal() {
    if (hasNormals) return Direction(gl_FrontFacing ? worldNormal : -worldNormal);
    vec3 normal = Direction(cross(Direction(dFdx(worldPosition)), Direction(dFdy(worldPosition))));
    return dot(normal, eye - worldPosition) < 0.0 ? -normal : normal;
}

// Bends a normal by a normal map's value. The map's axes are found from how its coordinates, which run from
// the top left, change across the screen, so meshes need no tangents.
vec3 Bend(vec3 normal, vec3 bend, vec2 at) {
    vec3 stepX = dFdx(worldPosition);
    vec3 stepY = dFdy(worldPosition);
    vec2 atX = dFdx(at);
    vec2 atY = dFdy(at);
    float handedness = sign(atX.x * atY.y - atX.y * atY.x);
    vec3 right = (stepX * atY.y - stepY * atX.y) * handedness;
    vec3 up = (stepX * atY.x - stepY * atX.x) * handedness;
    right = Direction(right - normal * dot(normal, right));
    up = Direction(up - normal * dot(normal, up));
    return Direction(right * bend.x + up * bend.y + normal * bend.z);
}

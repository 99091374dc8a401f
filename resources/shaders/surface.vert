// The vertex shader of every program. passes/Shaders.cpp puts the variant's constants and color.glsl first.

layout(location = 0) in vec3 meshPosition;
layout(location = 1) in vec3 meshNormal;
layout(location = 2) in vec2 meshUv;
layout(location = 3) in vec4 meshColor;

uniform mat4 toClip;
uniform mat4 toWorld;
uniform mat3 normalToWorld;
uniform vec4 uvScaleAndOffset;

out vec3 worldPosition;
out vec3 worldNormal;
out vec2 uv;
out vec4 vertexColor;

void main() {
    worldPosition = (toWorld * vec4(meshPosition, 1.0)).xyz;
    worldNormal = hasNormals ? Direction(normalToWorld * meshNormal) : vec3(0.0);
    vertexColor = isLit ? meshColor : vec4(ToSrgb(meshColor.rgb), meshColor.a);

    // Textures and targets have their top row first.
    uv = meshUv * uvScaleAndOffset.xy + uvScaleAndOffset.zw;
    uv.y = 1.0 - uv.y;
    gl_Position = toClip * vec4(meshPosition, 1.0);
    gl_Position.y = -gl_Position.y;
}

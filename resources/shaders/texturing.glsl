// A surface's own colour and opacity.

in vec2 uv;
in vec4 vertexColor;

uniform vec4 color;
uniform float alphaCutoff;
uniform vec2 targetSize;
uniform sampler2D mainTexture;
uniform float texelWidth;

uniform sampler2D chromaBlue;
uniform sampler2D chromaRed;
uniform mat3 uprightToFrame;
uniform mat4 planesToColor;

uniform sampler2D maskTexture;
uniform vec3 maskWeights;

// How many texels a distance field's values span from 0 to 1.
const float distanceSpan = 12.0;

vec4 Texel(vec2 at) {
    if (!isVideo) return texture(mainTexture, at);
    at = (uprightToFrame * vec3(at, 1.0)).xy;
    vec4 planes = vec4(texture(mainTexture, at).r, texture(chromaBlue, at).r, texture(chromaRed, at).r, 1.0);
    return clamp(planesToColor * planes, 0.0, 1.0);
}

// How much of this pixel lies inside the outline.
float Coverage() {
    vec2 texels = uv * vec2(textureSize(mainTexture, 0));
    vec2 across = dFdx(texels);
    vec2 down = dFdy(texels);
    float texelsPerPixel = clamp(sqrt(0.5 * (dot(across, across) + dot(down, down))), 1e-3, 0.9 * distanceSpan);
    return clamp((texture(mainTexture, uv).r - 0.5) * distanceSpan / texelsPerPixel + 0.5, 0.0, 1.0);
}

vec4 MainColor() {
    if (isDistanceField) return vec4(1.0, 1.0, 1.0, Coverage());
    vec2 at = isScreenSpace ? gl_FragCoord.xy / targetSize : uv;
    if (!isSideBySide) return Texel(at);

    // Neither half may bleed into the other.
    at.x = clamp(at.x * 0.5, texelWidth, 0.5 - texelWidth);
    return vec4(Texel(at).rgb, Texel(at + vec2(0.5, 0.0)).g);
}

// Linear for a lit surface, else sRGB.
vec4 BaseColor() {
    vec4 base = color;
    if (hasColors) base *= vertexColor;
    if (hasTexture) {
        vec4 texel = MainColor();
        base *= isLit ? vec4(ToLinear(texel.rgb), texel.a) : texel;
    }
    if (hasMask) base.a *= dot(vec3(texture(maskTexture, uv).ra, 1.0), maskWeights);
    if (isCutout && base.a < alphaCutoff) discard;
    if (!isBlended) base.a = 1.0;
    return base;
}

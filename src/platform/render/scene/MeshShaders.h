/*
 * Places, lights and fogs meshes in GLSL, with a variant's defines and `Shared` put before both
 * stages. `Shade` runs at the corners with PER_VERTEX and at each pixel otherwise; shadows and
 * outlines skip it. The vertex stage finds its matrix in the pose texture, and the fragment stage
 * adds the lit look and the dissolving cut. Shaded colours are premultiplied, so fog is scaled by
 * alpha too. `Sunlight` fades to full sun near the map's border: 0.49 from the centre already
 * gives at least 0.5. The five squarings of `shine` raise it to the 32nd power.
 */
#pragma once

#include <string_view>

/// The shaders of solid things. Each variant defines some of SHADOW, PER_VERTEX, SOFT, MOTTLE, GLOSS,
/// DISSOLVE and OUTLINE.
namespace Platform::MeshShaders {

/// Goes before both stages, since either may do the lighting.
constexpr std::string_view Shared = R"(
uniform vec3 eye;
uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec3 shadowColor;
uniform vec3 fogColor;
uniform vec4 fogPlane;
uniform float dissolveHeight;
uniform sampler2DShadow shadowMap;
uniform mat4 worldToShadow;
uniform float shadowTexel;

float Sunlight(vec3 point) {
    vec3 at = (worldToShadow * vec4(point, 1.0)).xyz;
#ifndef SOFT
    float light = texture(shadowMap, at);
#else
    float light = (texture(shadowMap, at + vec3(0.9, 0.25, 0.0) * shadowTexel) +
                   texture(shadowMap, at + vec3(-0.65, 0.65, 0.0) * shadowTexel) +
                   texture(shadowMap, at + vec3(-0.25, -0.9, 0.0) * shadowTexel)) / 3.0;
#endif
    vec2 fromCenter = abs(at.xy - 0.5);
    return min(max((max(fromCenter.x, fromCenter.y) - 0.48) * 50.0, light), 1.0);
}

// Like a sine with a period of 1, and cheaper.
vec2 Wave(vec2 x) {
    x = fract(x) * 2.0 - 1.0;
    return x * (1.0 - abs(x)) * 4.0;
}

// Rounded patches, from -1 to 1.
float Patches(vec2 point) {
    vec2 wide = Wave(point * 0.061 + 0.2 * Wave(point.yx * 0.043 + 0.16));
    vec2 fine = Wave(point * 0.157 + 0.2 * wide.yx);
    float height = wide.x + wide.y + 0.45 * (fine.x + fine.y);
    return clamp((abs(height) - 0.6) * 3.5, 0.0, 1.0) * sign(height);
}

// The premultiplied colour of a point. `finish` is the mottle or the gloss.
vec4 Shade(vec3 world, vec3 normal, vec4 albedo, float glow, float finish) {
    float facing = clamp(dot(normal, toSun) * 1.1 + 0.12, 0.0, 1.0);
    float sunlight = Sunlight(world + normal * 0.14);
    vec3 sun = sunColor * facing * mix(shadowColor, vec3(1.0), sunlight);
    vec3 color = albedo.rgb * (mix(groundLight, skyLight, normal.y * 0.5 + 0.5) + sun);
    float alpha = albedo.a;

#ifdef MOTTLE
    color *= 1.0 + Patches(world.xz) * finish * vec3(0.06, 0.036, 0.015);
#elif defined(GLOSS)
    const vec3 RimColor = vec3(0.56, 0.63, 0.7);
    vec3 toEye = normalize(eye - world);
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    edge *= edge;
    float shine = max(dot(normal, normalize(toEye + toSun)), 0.0);
    for (int i = 0; i < 5; ++i) shine *= shine;
    shine *= sunlight * finish;
    float rim = edge * edge * (normal.y * 0.3 + 0.5) * finish;
    color += (1.0 - color) * min(RimColor * rim + shine * 0.3, 1.0);
    alpha = min(alpha * (1.0 + 2.0 * (edge + shine)), 1.0);  // glass shows at its rim and its highlight
#endif

    color = min(mix(color, albedo.rgb, glow), 1.0);
    return vec4(mix(color, fogColor, clamp(dot(fogPlane, vec4(world, 1.0)), 0.0, 1.0)) * alpha, alpha);
}
)";

// The pose index is the first pose plus, for posed meshes only, the vertex's part, a byte that
// arrives as a fraction and is scaled back by 255. First pose 300 and part 4 give 304, found in
// row 1 from texel 48 * 3 = 144. The texels are the matrix's rows, hence the vector on the left.
// Dividing the normal by the squared scale keeps it perpendicular on stretched meshes. An outline
// moves away from the eye by at most 0.9, less where it would sink below 0.06: from height 0.26,
// falling 0.5 a unit, it moves 0.4.
constexpr std::string_view Vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colorAndTeam;
layout(location = 3) in vec2 glowAndPart;
layout(location = 4) in vec4 teamAndGlow;
layout(location = 5) in vec4 tint;
layout(location = 6) in vec4 coat;
layout(location = 7) in vec4 flash;
layout(location = 8) in vec4 lit;
layout(location = 9) in vec4 poseAndFinish;

uniform highp sampler2D poses;
uniform mat4 viewProjection;

// The linker drops those that a variant does not read.
out vec4 worldAndGlow;
out vec4 normalAndFinish;
out vec4 color;
out vec4 litColor;

void main() {
    int pose = int(poseAndFinish.x + poseAndFinish.y * glowAndPart.y * 255.0 + 0.5);
    ivec2 texel = ivec2(pose % POSES_PER_ROW * 3, pose / POSES_PER_ROW);
    mat3x4 rows = mat3x4(texelFetch(poses, texel, 0), texelFetch(poses, texel + ivec2(1, 0), 0),
                         texelFetch(poses, texel + ivec2(2, 0), 0));
    vec3 world = vec4(position, 1.0) * rows;
    gl_Position = viewProjection * vec4(world, 1.0);

    vec3 squaredScale = (rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]).xyz;
    vec3 worldNormal = normalize(vec4(normal / max(squaredScale, 1e-12), 0.0) * rows);
    float glow = max(max(glowAndPart.x, teamAndGlow.w), flash.a);
#ifdef MOTTLE
    float finish = poseAndFinish.w;
#else
    float finish = poseAndFinish.z;
#endif
    worldAndGlow = vec4(world, glow);
    normalAndFinish = vec4(worldNormal, finish);

    vec3 paint = min(colorAndTeam.rgb + colorAndTeam.a * teamAndGlow.rgb, 1.0) * tint.rgb;
    paint = mix(paint, coat.rgb * (0.7 + dot(paint, vec3(0.3, 0.5, 0.2))), coat.a);
    color = vec4(mix(paint, flash.rgb, flash.a), tint.a);
    litColor = lit;
#if defined(OUTLINE)
    // A swollen golden copy, far enough behind the model to show only round its edge, and never under the ground.
    const float Width = 0.17, Behind = 0.9, LowestHeight = 0.06;
    vec3 swollen = world + worldNormal * Width;
    vec3 away = normalize(swollen - eye);
    float behind = min(Behind, (swollen.y - LowestHeight) / max(-away.y, 0.1));
    gl_Position = viewProjection * vec4(swollen + away * behind, 1.0);
    color = vec4(1.0, 0.79, 0.16, 1.0);
#elif defined(PER_VERTEX)
    color = Shade(world, worldNormal, color, glow, finish);
#endif
}
)";

// Normals are normalized again because interpolation shortens them. The lit boost is capped at
// `result.a`, as a premultiplied colour should not exceed its alpha. DISSOLVE discards whatever
// lies above `dissolveHeight`, in the shadow variant as well, so the shadow is cut with the mesh.
// Below the cut, front faces pass from `CutColor` to their own colour between 0.04 and 0.16 units,
// being half of each at 0.10. Back faces take `CutColor` whole, which is why MeshPass turns
// culling off for this variant when it draws colours.
constexpr std::string_view Fragment = R"(
in vec4 worldAndGlow;
in vec4 normalAndFinish;
in vec4 color;
in vec4 litColor;
out vec4 result;

void main() {
#if defined(SHADOW)
    result = vec4(0.0);
#elif defined(PER_VERTEX)
    result = color;
#else
    result = Shade(worldAndGlow.xyz, normalize(normalAndFinish.xyz), color, worldAndGlow.w, normalAndFinish.w);
#endif

#if !defined(SHADOW) && !defined(OUTLINE)
    // Lit: brighter all over, so that its own colours and shading still show, and paler towards its edge.
    if (litColor.a > 0.0) {
        const float Boost = 0.5;
        float facing = abs(dot(normalize(normalAndFinish.xyz), normalize(eye - worldAndGlow.xyz)));
        float rim = 1.0 - smoothstep(0.1, 0.6, facing);
        vec3 brighter = min(result.rgb * (1.0 + Boost * litColor.a * litColor.rgb), result.a);
        result.rgb = mix(brighter, litColor.rgb * result.a, litColor.a * rim);
    }
#endif

#ifdef DISSOLVE
    const vec4 CutColor = vec4(1.0, 0.86, 0.42, 1.0);
    float belowCut = dissolveHeight - worldAndGlow.y;
    if (belowCut < 0.0) discard;
    result = mix(CutColor, result, gl_FrontFacing ? smoothstep(0.04, 0.16, belowCut) : 0.0);
#endif
}
)";

}  // namespace Platform::MeshShaders

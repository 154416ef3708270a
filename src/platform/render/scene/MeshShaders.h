#pragma once

#include <string_view>

/// The shaders of solid things. SHADOW, MOTTLE and DISSOLVE are defined, or not, for each variant.
namespace Platform::MeshShaders {

constexpr std::string_view Vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colorAndTeam;
layout(location = 3) in vec2 glowAndPart;
layout(location = 4) in vec4 teamAndGlow;
layout(location = 5) in vec4 tint;
layout(location = 6) in vec4 coat;
layout(location = 7) in vec4 flash;
layout(location = 8) in vec4 poseAndFinish;

uniform highp sampler2D poses;
uniform mat4 viewProjection;

#if !defined(SHADOW) || defined(DISSOLVE)
out vec4 worldAndGlow;
#endif
#ifndef SHADOW
out vec4 normalAndFinish;
out vec4 albedo;
#endif

void main() {
    int pose = int(poseAndFinish.x + poseAndFinish.y * glowAndPart.y * 255.0 + 0.5);
    ivec2 texel = ivec2(pose % POSES_PER_ROW * 3, pose / POSES_PER_ROW);
    mat3x4 rows = mat3x4(texelFetch(poses, texel, 0), texelFetch(poses, texel + ivec2(1, 0), 0),
                         texelFetch(poses, texel + ivec2(2, 0), 0));
    vec3 world = vec4(position, 1.0) * rows;
    gl_Position = viewProjection * vec4(world, 1.0);

#if !defined(SHADOW) || defined(DISSOLVE)
    worldAndGlow = vec4(world, max(max(glowAndPart.x, teamAndGlow.w), flash.a));
#endif
#ifndef SHADOW
    vec3 squaredScale = (rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]).xyz;
    normalAndFinish.xyz = normalize(vec4(normal / max(squaredScale, 1e-12), 0.0) * rows);
#ifdef MOTTLE
    normalAndFinish.w = poseAndFinish.w;
#else
    normalAndFinish.w = poseAndFinish.z;
#endif
    vec3 color = min(colorAndTeam.rgb + colorAndTeam.a * teamAndGlow.rgb, 1.0) * tint.rgb;
    float brightness = dot(color, vec3(0.3, 0.5, 0.2));
    color = mix(color, coat.rgb * (0.35 + brightness), coat.a);
    albedo = vec4(mix(color, flash.rgb, flash.a), tint.a);
#endif
}
)";

constexpr std::string_view ShadowFragment = R"(
#ifdef DISSOLVE
in vec4 worldAndGlow;
uniform float dissolveHeight;
#endif

void main() {
#ifdef DISSOLVE
    if (worldAndGlow.y > dissolveHeight) discard;
#endif
}
)";

constexpr std::string_view Fragment = R"(
in vec4 worldAndGlow;
in vec4 normalAndFinish;
in vec4 albedo;
out vec4 result;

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

const vec3 RimColor = vec3(0.80, 0.90, 1.0);
const vec3 CutColor = vec3(1.0, 0.86, 0.42);

float Sunlight(vec3 point) {
    vec3 at = (worldToShadow * vec4(point, 1.0)).xyz;
    vec3 a = vec3(1.0, 0.4, 0.0) * shadowTexel;
    vec3 b = vec3(-0.4, 1.0, 0.0) * shadowTexel;
    float sum = texture(shadowMap, at + a) + texture(shadowMap, at - a) + texture(shadowMap, at + b) +
                texture(shadowMap, at - b);
    vec2 fromCenter = abs(at.xy - 0.5);
    return max(sum * 0.25, (max(fromCenter.x, fromCenter.y) - 0.48) * 50.0);
}

// Rounded blotches, from -1 to 1.
float Blotches(vec2 point) {
    vec2 wide = sin(point * 0.31 + 1.7 * sin(point.yx * 0.23 + 1.0));
    vec2 fine = sin(point * 0.83 + 2.0 * wide.yx);
    float height = wide.x + wide.y + 0.45 * (fine.x + fine.y);
    return smoothstep(-0.9, -0.65, height) + smoothstep(0.65, 0.9, height) - 1.0;
}

void main() {
    vec3 world = worldAndGlow.xyz;
    vec3 normal = normalize(normalAndFinish.xyz);
    float facing = clamp(dot(normal, toSun) * 1.1 + 0.12, 0.0, 1.0);
    float sunlight = min(Sunlight(world + normal * 0.12), 1.0);
    vec3 sun = sunColor * facing * mix(shadowColor, vec3(1.0), sunlight);
    vec3 color = albedo.rgb * (mix(groundLight, skyLight, normal.y * 0.5 + 0.5) + sun);
    float alpha = albedo.a;

#ifdef MOTTLE
    color *= 1.0 + Blotches(world.xz) * normalAndFinish.w * vec3(0.085, 0.055, 0.02);
#else
    vec3 toEye = normalize(eye - world);
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    edge *= edge;
    float shine = max(dot(normal, normalize(toEye + toSun)), 0.0);
    shine *= shine;
    shine *= shine;
    shine *= shine;
    shine *= shine;
    shine *= shine * sunlight * normalAndFinish.w;
    float rim = edge * edge * (normal.y * 0.3 + 0.5) * normalAndFinish.w;
    color += (1.0 - color) * min(RimColor * rim * 0.7 + shine * 0.3, 1.0);
    alpha = min(alpha * (1.0 + 2.0 * (edge + shine)), 1.0);  // glass shows at its rim and its highlight
#endif

    color = mix(color, albedo.rgb, worldAndGlow.w);
#ifdef DISSOLVE
    float belowCut = dissolveHeight - world.y;
    if (belowCut < 0.0) discard;
    color = gl_FrontFacing ? mix(CutColor, color, smoothstep(0.04, 0.16, belowCut)) : CutColor * 0.92;
#endif
    color = mix(color, fogColor, clamp(dot(fogPlane, vec4(world, 1.0)), 0.0, 1.0));
    result = vec4(min(color, 1.0) * alpha, alpha);
}
)";

}  // namespace Platform::MeshShaders

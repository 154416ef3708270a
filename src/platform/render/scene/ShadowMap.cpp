#include "platform/render/scene/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace Platform {
namespace {

constexpr float LowestReceiver = -3;  // world height; rays that go deeper are cut short
constexpr float HighestReceiver = 8;
constexpr float DepthRange = 150;  // world units to each side of the map's middle
constexpr float DepthBias = 0.06f;
constexpr float WidthStep = 8;  // the map grows in steps, as every change of its width makes the shadows crawl

/// Where a ray from the camera comes down to a height, or its point at `limit` if it does not by then.
glm::vec3 DownTo(float height, glm::vec3 origin, glm::vec3 direction, float limit) {
    if (origin.y <= height) return origin;
    return origin + direction * (direction.y < 0 ? std::min((height - origin.y) / direction.y, limit) : limit);
}

}  // namespace

ShadowMap::ShadowMap() {
    _depth.Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    const Gl::SavedTarget saved;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
}

void ShadowMap::Fit(const Engine::View& camera, glm::vec3 sunDirection, float distance) {
    const glm::mat4 sun = Engine::View::EyeAt({}, sunDirection);
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high = -low;
    for (const glm::vec2& corner : {glm::vec2(-1, -1), {1, -1}, {1, 1}, {-1, 1}}) {
        const glm::vec3 direction = glm::normalize(camera.Unproject({corner, 1}) - camera.Position());
        for (float height : {LowestReceiver, HighestReceiver}) {
            const glm::vec3 point = DownTo(height, camera.Position(), direction, distance) * glm::mat3(sun);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }

    const glm::vec2 half = (glm::floor(glm::vec2(high - low) / WidthStep) + 1.5f) * WidthStep / 2.f;
    const glm::vec3 texel(half * 2.f / float{Resolution}, 1);
    const glm::vec3 middle = glm::round((low + high) / 2.f / texel) * texel;
    _sunView = {glm::translate(sun, middle), glm::ortho(-half.x, half.x, -half.y, half.y, -DepthRange, DepthRange)};
}

glm::mat4 ShadowMap::WorldToMap() const {
    const glm::vec3 shift(0.5f, 0.5f, 0.5f - DepthBias / (2 * DepthRange));
    return glm::scale(glm::translate(glm::mat4(1), shift), glm::vec3(0.5f)) * _sunView.ViewProjection();
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, Resolution, Resolution);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace Platform

/*
 * Photographs a model from a resource path. Shoot collects its meshes into a draw list, Frame fits
 * a view to their corners, the borrowed scene pass draws them at double size into a temporary
 * target, and Outlined rings the halved result with ink. The outline comes last, so Frame must
 * already have left a margin for it.
 */
#include "platform/render/PictureStudio.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "engine/render/Lighting.h"
#include "engine/render/frame/SceneCollector.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/scene/ScenePass.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr float Pitch = 16;             // degrees down
constexpr float DistanceInRadii = 5;    // a long lens, so that noses do not swell
constexpr float OutlineShare = 0.022f;  // of the picture's shorter side
constexpr Vec3 Ink(0x1D, 0x23, 0x40);
const Vec3 SunInView(0.5f, -0.6f, 0.62f);

/// The view along `forward` in which the points just fill the picture, but for a margin in pixels.
View Frame(std::span<const Vec3> points, Vec3 forward, Vec2 size, float margin) {
    // There must be at least one point; Shoot returns early when there is none.
    Vec3 low = points.front();
    Vec3 high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Half the diagonal serves as the radius: a box with a diagonal of 2 is seen from 5 units
    // away. The lower bound keeps a single point from giving a distance of 0.
    const float distance = std::max(Distance(low, high) / 2, 0.01f) * DistanceInRadii;
    const Mat4 eye = View::EyeAt((low + high) / 2.f - forward * distance, forward);

    const Mat4 toEye = glm::inverse(eye);
    // Starts inside out, so that the first point replaces both ends. The points lie within one
    // radius of a centre five radii ahead, which keeps them well inside -1 to 1 here.
    Rect seen{Vec2(1), Vec2(-1)};  // one unit ahead
    for (const Vec3& point : points) {
        const Vec3 local = toEye * Vec4(point, 1);
        seen = {glm::min(seen.min, Vec2(local) / local.z), glm::max(seen.max, Vec2(local) / local.z)};
    }
    const Vec2 perPixel = glm::max(seen.Size(), 1e-4f) / glm::max(size - 2 * margin, 1.f);
    // The tighter direction sets the scale for both. If 0.4 by 0.2 is seen in 100 by 100 pixels
    // with a margin of 10, the scales are 0.005 and 0.0025, half is 0.25, and the width fills 80
    // pixels.
    const Vec2 half = size * std::max(perPixel.x, perPixel.y) / 2.f;
    const Mat4 lens = glm::perspective(2 * std::atan(half.y), size.x / size.y, distance / 2, distance * 2);
    // Centres the points by shifting the projected picture, since moving the eye would change the
    // perspective just measured.
    return {eye, glm::translate(Mat4(1), Vec3(-seen.Center() / half, 0)) * lens};
}

/// How much of a pixel lies within `width` of what the image shows, from 0 to 1.
float OutlineCover(const Image& image, glm::ivec2 at, float width) {
    const int reach = int(width) + 1;
    const glm::ivec2 from = glm::max(at - reach, 0);
    const glm::ivec2 to = glm::min(at + reach, image.size - 1);
    float cover = 0;
    for (int y = from.y; y <= to.y && cover < 1; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const float alpha = image.At(x, y).a / 255.f;
            // At width 2, an opaque pixel 2.5 away gives 0.5 and one 3 away gives 0, so the edge
            // is soft and `reach` misses nothing.
            if (alpha > 0) cover = std::max(cover, width + alpha - glm::distance(Vec2(x, y), Vec2(at)));
        }
    }
    return std::min(cover, 1.f);
}

Image Outlined(const Image& image, float width) {
    Image outlined(image.size);
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            // Opaque pixels would hide the ink anyway. Scaling all four channels by the cover
            // keeps the ink premultiplied.
            if (image.At(x, y).a < 255) outlined.At(x, y) = Vec4(Ink, 255) * OutlineCover(image, {x, y}, width);
        }
    }
    outlined.Draw(image, {});
    return outlined;
}

}  // namespace

Image PictureStudio::Shoot(const std::string& path, glm::ivec2 size, float yaw) {
    size = glm::max(size, 1);
    DrawList list;
    SceneCollector collector(list, {});
    const Referable* subject = Resources::LoadAny(path);
    // A path that loads nothing, or something of neither type, fails both casts and leaves the
    // list empty for the check below.
    if (const auto* model = dynamic_cast<const Model*>(subject)) collector.Add(*model);
    if (const auto* root = dynamic_cast<const Object*>(subject)) collector.Add(*root);
    const std::vector<Vec3> corners = MeshCorners(list);
    if (corners.empty()) {
        Log::Error("{}: there is no model to take a picture of", path);
        return Image(size);
    }

    const Quat heading = Euler({Pitch, 180 - yaw, 0});
    const float outline = std::max(float(std::min(size.x, size.y)) * OutlineShare, 1.f);
    // The extra pixel holds the soft edge of the outline.
    const View view = Frame(corners, heading * Axis::Forward, size, outline + 1);
    // The sun turns with the heading, so the light falls from the same side of the picture at any
    // yaw.
    const Lighting lighting{.sunDirection = heading * SunInView,
                            .ambientLight = {0.70f, 0.73f, 0.84f},
                            .shadowColor = {0.4f, 0.45f, 0.55f},
                            .shadowDistance = Distance(view.Position(), corners.front()) * 1.5f};

    // Drawn at twice the size, since multisampling would have a software rasteriser compile all its shaders again.
    const Gl::SavedTarget saved;
    const Gl::RenderTarget target(size * 2, Gl::RenderTarget::Kind::QuickScene);
    target.Bind();
    _scene.Clear();
    _scene.DrawWorld(list, view, lighting);
    return Outlined(target.Read().Halved(), outline);
}

}  // namespace Platform

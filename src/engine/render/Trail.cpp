/*
 * Draws a fading ribbon behind a moving object. Record keeps recent positions with their times,
 * oldest first, and Draw joins them from the newest back to the oldest, narrowing the ribbon and
 * blending its colour on the way.
 */
#include "engine/render/Trail.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace engine {

void Trail::Describe(Description<Trail>& description) {
    description.Extends<Visual>();
    description.Field("time", &Trail::time);
    description.Field("width", &Trail::width);
    description.Field("color", &Trail::color);
    description.Field("end-color", &Trail::endColor);
    description.Field("additive", &Trail::additive);
    // It notes where its object is before anything moves that on.
    description.Order(-1);
}

void Trail::OnEnable() {
    Visual::OnEnable();
    // Otherwise a trail enabled again could stretch from where the object was before.
    Clear();
}

void Trail::Record() {
    std::erase_if(m_points, [this](const Point& point) { return Time::Now() - point.time > time; });
    const Vec3 position = Owner().Position();
    // An object at rest adds no points, so its trail runs out as the old ones expire.
    if (m_points.empty() || m_points.back().position != position) m_points.push_back({position, Time::Now()});
}

void Trail::Draw(DrawList& list) const {
    const View& view = list.GetView();
    const float halfWidth = width / 2 * view.pixelsPerUnit;
    std::vector<Vertex2D>& triangles =
        list.Triangles({Plane::Screen, sortingOrder, -1, nullptr, additive ? PaintMode::Additive : PaintMode::Normal});

    // Starting at the object's present position keeps the ribbon attached to it, even if it has
    // moved since the last recorded point.
    Vec2 near = view.Project(Owner().Position());
    float nearShare = 0;
    for (std::size_t i = 1; i <= m_points.size(); ++i) {
        const Vec2 far = view.Project(m_points[m_points.size() - i].position);
        // With four points the shares are 0.25, 0.5, 0.75 and 1. At 1 the width is 0 and the
        // colour is `endColor`, so the tail ends in a point.
        const float farShare = static_cast<float>(i) / static_cast<float>(m_points.size());
        const Vec2 side = Normalized(Vec2(far.y - near.y, near.x - far.x)) * halfWidth;
        const auto corner = [&](Vec2 at, float share, float sign) {
            return Vertex2D{at + side * sign * (1 - share), {}, Mix(color, endColor, share)};
        };
        AppendQuad(triangles, {corner(near, nearShare, -1), corner(near, nearShare, 1), corner(far, farShare, 1),
                               corner(far, farShare, -1)});
        near = far;
        nearShare = farShare;
    }
}

} // namespace engine

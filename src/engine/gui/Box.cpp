/*
 * Works out the size and origin of interface rectangles on demand. A question such as `LocalRect`
 * goes through `Resolved`, which asks the parent box for its rectangle first, so an answer may
 * settle a whole chain of ancestors. The result is kept with the layout version at which it was
 * found and holds until that version moves. Setters that affect layout raise the shared change
 * count, which unsettles every box, not just the one changed.
 */
#include "engine/gui/Box.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/scene/Description.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Starts at 1 while a new box's `m_placeVersion` is 0, so a box does not pass for settled before
// its first layout.
unsigned long s_changes = 1;

/// Grows whenever anything that a place depends on may have changed.
unsigned long LayoutVersion() {
    // The frame count makes each place expire with the frame, even if nobody called
    // `InvalidateLayout`.
    return s_changes + Lifecycle::TreeVersion() + Time::FrameCount();
}

std::optional<float> ReadLength(std::string_view text) {
    if (text == "auto") return std::nullopt;
    return Parse<float>(text);
}

void ReadSize(Box& box, std::string_view text) {
    const std::vector<std::string> sides = Words(text);
    if (sides.empty() || sides.size() > 2) ThrowUnknownValue(text);
    // A single word is both front and back, so "80" sets both sides, while "120 auto" fixes the
    // width and leaves the height to the content.
    box.SetWidth(ReadLength(sides.front()));
    box.SetHeight(ReadLength(sides.back()));
}

void ReadZoom(Box& box, std::string_view text) {
    Vec2 zoom;
    ReadValue(text, zoom);
    box.Owner().SetLocalScale({zoom, 1});
}

} // namespace

void InvalidateLayout() {
    ++s_changes;
}

void Box::Describe(Description<Box>& d) {
    d.Field("anchor", &Box::m_anchors);
    d.Field("margin", &Box::m_margin);
    d.Field("pivot", &Box::m_pivot);
    d.Property("at", &Box::SetAnchoredPosition);
    d.Property("size", ReadSize);
    d.Property("width", [](Box& box, std::string_view text) { box.SetWidth(ReadLength(text)); });
    d.Property("height", [](Box& box, std::string_view text) { box.SetHeight(ReadLength(text)); });
    d.Property("angle", [](Box& box, std::string_view text) { box.Owner().SetLocalEuler({0, 0, Parse<float>(text)}); });
    d.Property("zoom", ReadZoom);
    d.Field("grow", &Box::grow);
    d.Field("free", &Box::free);
    d.Field("blocks", &Box::blocks);
    d.Field("opacity", &Box::opacity);
    d.Field("clip", &Box::clip);
}

void Box::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

// A setter that changes nothing leaves the places found this frame standing.
void Box::SetLength(int axis, std::optional<float> length) {
    if (m_length[axis] == length) return;
    m_length[axis] = length;
    InvalidateLayout();
}

void Box::SetAnchors(const Anchors& anchors) {
    // Also moves the pivot of a box that has none set, since `Pivot` then falls back on the middle
    // of the anchors.
    m_anchors = anchors;
    InvalidateLayout();
}

void Box::SetPivot(Vec2 pivot) {
    if (m_pivot == pivot) return;
    m_pivot = pivot;
    InvalidateLayout();
}

void Box::SetMargin(const Insets& margin) {
    m_margin = margin;
    InvalidateLayout();
}

Rect Box::LocalRect() const {
    const Vec2 size = Size();
    // The pivot lies at (0, 0): a 200 by 100 box with pivot (0.5, 0.5) runs from (-100, -50) to
    // (100, 50).
    return Rect::FromCorners(-Pivot() * size, (1.f - Pivot()) * size);
}

Rect Box::WorldRect() const {
    return Bounds(Owner().WorldMatrix(), LocalRect());
}

Rect Box::ScreenRect() const {
    return Bounds(LocalToScreen(Owner()), LocalRect());
}

Vec2 Box::ScreenToLocal(Vec2 screenPoint) const {
    // A box flattened by its transform, for instance by a zoom of 0, has no matching point and
    // answers (0, 0).
    return Unapply(LocalToScreen(Owner()), screenPoint).value_or(Vec2(0));
}

std::optional<float> Box::PreferredWidth() const {
    if (m_length[kHorizontal]) return m_length[kHorizontal];
    const Measurable* content = Content();
    return content ? content->PreferredWidth(m_length[kVertical]) : std::nullopt;
}

std::optional<float> Box::PreferredHeight(float width) const {
    if (m_length[kVertical]) return m_length[kVertical];
    const Measurable* content = Content();
    return content ? content->PreferredHeight(width) : std::nullopt;
}

bool Box::GivesWay() const {
    // A fixed width never gives way, whatever the content says.
    const Measurable* content = m_length[kHorizontal] ? nullptr : Content();
    return content && content->GivesWay();
}

const Measurable* Box::Content() const {
    const Measurable* best = nullptr;
    for (const auto& component : Owner().Components()) {
        if (component.get() == this || !component->IsEnabled()) continue;
        const auto* content = ComponentCast<const Measurable>(component.get());
        // The strict comparison lets the first component win among equal priorities.
        if (content && (!best || content->MeasurePriority() > best->MeasurePriority())) best = content;
    }
    return best;
}

const Box::Place& Box::Resolved() const {
    if (IsSettled()) return m_place;
    const Object* parent = Owner().Parent();
    const Box* parentBox = parent ? parent->Get<Box>() : nullptr;
    const Canvas* canvas = Owner().Get<Canvas>();
    // Comes before the parent is used: a root canvas takes its size from the screen, whatever
    // holds it.
    if (canvas && canvas->IsRoot()) {
        Settle({Vec2(0), canvas->ViewSize()});
        return m_place;
    }
    const Rect area = parentBox ? parentBox->LocalRect() : Rect{};
    const LayoutGroup* group = parentBox && !free ? parent->Get<LayoutGroup>() : nullptr;
    // Arranging may settle this box along with its siblings, hence the second check; a box the
    // group left unplaced falls back on its anchors.
    if (group && group->IsEnabled()) group->Arrange(area);
    if (!IsSettled()) Settle(PlaceByAnchors(area));
    return m_place;
}

Box::Place Box::PlaceByAnchors(const Rect& parent) const {
    // In a room from -340 to 340, anchors 0 to 1 span 680, and a pivot of 0.5 puts the origin at
    // -340 + 0 + 340 = 0. Anchors that coincide span nothing, so the origin lies on the anchor
    // itself.
    const Rect room = m_margin.Shrink(parent);
    const Vec2 span = room.Size() * (m_anchors.max - m_anchors.min);
    const Measurable* content = Content();

    Vec2 size = span;
    if (!m_anchors.Stretches(kHorizontal)) {
        // Width is settled before height because the height of content can depend on it; only a
        // height already known from anchors or markup can influence the width.
        const std::optional<float> height = m_anchors.Stretches(kVertical) ? span.y : m_length[kVertical];
        std::optional<float> width = m_length[kHorizontal];
        if (!width && content) width = content->PreferredWidth(height);
        size.x = width.value_or(room.width);
    }
    if (!m_anchors.Stretches(kVertical)) size.y = PreferredHeight(size.x).value_or(room.height);
    // Margins wider than the parent would make a size negative, so it stops at 0.
    return {room.Min() + room.Size() * m_anchors.min + span * Pivot(), glm::max(size, 0.f)};
}

void Box::Settle(const Place& place) const {
    m_place = place;
    // Read after any measuring, so the place is stamped with the version current when it is
    // stored.
    m_placeVersion = LayoutVersion();
}

bool Box::IsSettled() const {
    return m_placeVersion == LayoutVersion();
}

} // namespace engine

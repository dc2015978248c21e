#include "engine/gui/ScrollView.h"

#include "engine/gui/Box.h"
#include "engine/platform/Input.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kSlowestCoast = 4;    // units a second
constexpr float kSpringRate = 14;     // per second
constexpr float kOvershootBrake = 30; // per second
constexpr float kSpeedSmoothing = 10; // per second
constexpr float kRubberStiffness = 0.55f;
constexpr float kWheelStep = 90; // units a notch

Vec2 Nearest(const Rect& travel, Vec2 position) {
    return glm::clamp(position, travel.Min(), travel.Max());
}

/// How far the content follows a finger that has gone `beyond` an end; never as far as the view is long.
Vec2 Rubber(Vec2 beyond, Vec2 view) {
    return beyond * kRubberStiffness / (glm::abs(beyond) * kRubberStiffness / view + 1.f);
}

} // namespace

void ScrollView::Describe(Description<ScrollView>& d) {
    // Before those that measure the content as they come alive.
    constexpr int kEarly = -900;
    d.Order(kEarly);
    d.Field("direction", &ScrollView::direction);
    d.Field("movement", &ScrollView::movement);
    d.Field("inertia", &ScrollView::inertia);
    d.Field("pages", &ScrollView::m_pages);
    d.Optional("scrollbar", &ScrollView::m_scrollbar);
}

Box& ScrollView::Content() const {
    for (int i = 0; i < Owner().ChildCount(); ++i)
        if (Box* box = Owner().Child(i).Get<Box>(); box && !box->free) return *box;
    throw std::runtime_error("the scroll view " + Owner().Path() + " has no content");
}

bool ScrollView::Scrolls(int axis) const {
    return direction != (axis == kHorizontal ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
}

void ScrollView::OnAlive() {
    Owner().Require<Box>().clip = true;
    HoldContent();
    if (m_scrollbar)
        m_scrollbar->changed.Add(this, [this](float value) {
            if (value != Clamp01(NormalizedPosition()[m_scrollbar->GetAxis()]))
                SetPosition(m_scrollbar->GetAxis(), value);
        });
}

void ScrollView::HoldContent() {
    const float pages = m_pages;
    Anchors anchors{{0, 0}, {1, 1}};
    if (Scrolls(kHorizontal)) anchors.max.x = pages;
    if (Scrolls(kVertical)) anchors.min.y = 1 - pages;
    Content().SetAnchors(anchors);
    Content().SetPivot({Scrolls(kHorizontal) ? 0 : 0.5f, Scrolls(kVertical) ? 1 : 0.5f});
}

void ScrollView::OnDisable() {
    m_dragging = false;
    StopMovement();
}

Rect ScrollView::Travel() const {
    const Box& content = Content();
    const Vec2 spare = content.Size() + content.Margin().Total() - Owner().Require<Box>().Size();
    const Vec2 hidden = glm::max(spare, 0.f) * Vec2(Scrolls(kHorizontal), Scrolls(kVertical));
    return {-hidden.x, 0, hidden.x, hidden.y};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vec2 gone = travel.Max() - Content().AnchoredPosition();
    return {travel.width > 0 ? gone.x / travel.width : 0, travel.height > 0 ? gone.y / travel.height : 1};
}

void ScrollView::SetHorizontalPosition(float position) {
    SetPosition(kHorizontal, position);
}

void ScrollView::SetVerticalPosition(float position) {
    SetPosition(kVertical, position);
}

void ScrollView::SetPosition(int axis, float position) {
    const Rect travel = Travel();
    Vec2 anchored = Content().AnchoredPosition();
    anchored[axis] = travel.Max()[axis] - travel.Size()[axis] * position;
    Content().SetAnchoredPosition(anchored);
    m_velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsRunning()) return;
    m_dragging = true;
    m_dragStartPointer = Owner().Require<Box>().ScreenToLocal(event.position);
    m_dragStartContent = Content().AnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!IsRunning()) return;
    // A drag may be handed over halfway.
    if (!m_dragging) OnBeginDrag(event);
    const Box& view = Owner().Require<Box>();
    const Vec2 pull = view.ScreenToLocal(event.position) - m_dragStartPointer;
    Vec2 position = m_dragStartContent + pull * Vec2(Scrolls(kHorizontal), Scrolls(kVertical));
    const Vec2 inside = Nearest(Travel(), position);
    if (movement == ScrollMovement::Clamped) position = inside;
    if (movement == ScrollMovement::Elastic) position = inside + Rubber(position - inside, glm::max(view.Size(), 1.f));
    Content().SetAnchoredPosition(position);
}

bool ScrollView::OnWheel(float notches) {
    if (!Scrolls(kVertical) || movement == ScrollMovement::Unrestricted) return false;
    StopMovement();
    Content().SetAnchoredPosition(Nearest(Travel(), Content().AnchoredPosition() - Vec2(0, notches * kWheelStep)));
    return true;
}

void ScrollView::OnLateFrame() {
    // Whoever handed a drag over may not hand over its end.
    if (!Input::IsPointerHeld()) m_dragging = false;
    const float seconds = Time::UnscaledDelta();
    if (!m_dragging) Coast(seconds);

    const Vec2 position = Content().AnchoredPosition();
    const Vec2 step = position - std::exchange(m_lastPosition, position);
    if (m_dragging && inertia && seconds > 0) m_velocity = Lerp(m_velocity, step / seconds, seconds * kSpeedSmoothing);
    UpdateScrollbar();
    if (step != Vec2(0)) moved(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    Vec2 position = Content().AnchoredPosition() + m_velocity * seconds;
    // At rest at its start the content cannot be out of bounds, and need not be measured.
    if (position == Vec2(0)) return;
    m_velocity *= std::pow(kSpeedKeptPerSecond, seconds);
    const Vec2 inside = movement == ScrollMovement::Unrestricted ? position : Nearest(Travel(), position);
    for (const int axis : {kHorizontal, kVertical}) {
        if (position[axis] != inside[axis]) {
            const float beyond = (position[axis] - inside[axis]) * std::exp(-kSpringRate * seconds);
            const bool stops = movement == ScrollMovement::Clamped || std::abs(beyond) < 0.1f;
            position[axis] = stops ? inside[axis] : inside[axis] + beyond;
            m_velocity[axis] *= stops ? 0 : std::exp(-kOvershootBrake * seconds);
        }
        if (std::abs(m_velocity[axis]) < kSlowestCoast) m_velocity[axis] = 0;
    }
    Content().SetAnchoredPosition(position);
}

void ScrollView::UpdateScrollbar() {
    if (!m_scrollbar) return;
    const int axis = m_scrollbar->GetAxis();
    const float view = Owner().Require<Box>().Size()[axis];
    m_scrollbar->SetVisibleShare(view / std::max(view + Travel().Size()[axis], 1.f));
    const float value = Clamp01(NormalizedPosition()[axis]);
    if (value != m_scrollbar->Value()) m_scrollbar->SetValue(value);
}

} // namespace engine

#include "engine/gui/Slider.h"

#include "engine/gui/Image.h"
#include "engine/scene/Description.h"

namespace engine {

void RangeControl::Describe(Description<RangeControl>& d) {
    d.Extends<Control>();
    d.Field("value", &RangeControl::m_value);
    d.Field("min", &RangeControl::m_min);
    d.Field("max", &RangeControl::m_max);
    d.Field("whole", &RangeControl::m_whole);
    d.Field("change", &RangeControl::change);
}

void RangeControl::SetValue(float value, bool notify) {
    value = std::isnan(value) ? m_min : std::max(m_min, std::min(m_whole ? std::round(value) : value, m_max));
    const bool differs = std::exchange(m_value, value) != value;
    ShowValue();
    if (!differs || !notify) return;
    change(value);
    changed(value);
}

void RangeControl::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    SetValue(m_value);
}

float RangeControl::Share() const {
    return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0;
}

void RangeControl::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetValue(Mix(m_min, m_max, ShareAt(event.position)));
}

float RangeControl::ShareAt(Vec2 screenPoint) const {
    const Box& track = (m_handle ? *m_handle->Owner().Parent() : Owner()).Require<Box>();
    const Rect rect = m_handle ? m_handle->Margin().Shrink(track.LocalRect()) : track.LocalRect();
    const float travel = rect.Size()[m_axis] * (1 - m_handleShare);
    if (travel <= 0) return Share();
    return Clamp01(0.5f + (track.ScreenToLocal(screenPoint) - rect.Center())[m_axis] / travel);
}

void RangeControl::ShowValue() {
    if (!m_handle) return;
    Anchors anchors = m_handle->GetAnchors();
    anchors.min[m_axis] = Share() * (1 - m_handleShare);
    anchors.max[m_axis] = anchors.min[m_axis] + m_handleShare;
    m_handle->SetAnchors(anchors);
    m_handle->SetPivot(Vec2(0.5f));
}

void Slider::Describe(Description<Slider>& d) {
    d.Extends<RangeControl>();
    d.Optional("sliderFill", &Slider::m_fill);
    d.Optional("sliderHandle", &Slider::m_handle);
}

void Slider::ShowValue() {
    RangeControl::ShowValue();
    if (m_fill) m_fill->SetFillAmount(Share());
}

void Scrollbar::Describe(Description<Scrollbar>& d) {
    d.Extends<RangeControl>();
    d.Property("direction", &Scrollbar::SetDirection);
    d.Optional("scrollHandle", &Scrollbar::m_handle);
}

void Scrollbar::SetDirection(ScrollDirection direction) {
    m_axis = direction == ScrollDirection::Vertical ? kVertical : kHorizontal;
}

void Scrollbar::SetVisibleShare(float share) {
    constexpr float kShortestHandle = 0.1f;
    share = std::clamp(share, kShortestHandle, 1.f);
    if (std::exchange(m_handleShare, share) != share) ShowValue();
}

} // namespace engine

#pragma once

// Controls that choose a number by where the finger is along a track.

#include "engine/base/Enum.h"
#include "engine/gui/Button.h"

namespace engine {

class Box;
class Image;

BOOST_DEFINE_ENUM_CLASS(ScrollDirection, Horizontal, Vertical, Both)

/// What a slider and a scroll bar share.
class RangeControl : public Control, public DragListener {
public:
    static void Describe(Description<RangeControl>& description);

    float Value() const { return m_value; }
    /// Limited to the range. A change is announced as a drag's is, unless `notify` is false.
    void SetValue(float value, bool notify = true);
    void SetRange(float min, float max);
    /// Where the value lies in the range, 0 to 1.
    float Share() const;

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    std::string HandlerName() const override { return change.Name(); }

    Action change;
    Signal<float> changed;

protected:
    void OnAlive() override { SetValue(m_value, false); }
    virtual void ShowValue();
    /// Where the pixel lies along the track that the handle runs in, 0 to 1.
    float ShareAt(Vec2 screenPoint) const;

    Ref<Box> m_handle;
    int m_axis = 0;
    float m_handleShare = 0; ///< The part of the track that the handle covers; 0 for one with a size of its own.

private:
    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_whole = false;
};

class Slider : public RangeControl {
public:
    static void Describe(Description<Slider>& description);

protected:
    void ShowValue() override;

private:
    Ref<Image> m_fill;
};

/// Runs from 0 at the left or bottom to 1.
class Scrollbar : public RangeControl {
public:
    static void Describe(Description<Scrollbar>& description);

    int GetAxis() const { return m_axis; }
    /// Sets the handle's length to the share of the content that is in view.
    void SetVisibleShare(float share);

private:
    void SetDirection(ScrollDirection direction);
};

} // namespace engine

#pragma once

// The rectangle of an interface object. It holds on to its parent's rectangle by anchors and margins, or takes the
// place that a row, column or grid gives it. Nothing is laid out in advance: a box works its size and place out when
// somebody asks, and remembers them until something changes.

#include "engine/gui/Placement.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <array>
#include <optional>

namespace engine {

class LayoutGroup;

/// A component that gives its box a size where markup gives none.
class Measurable {
public:
    virtual ~Measurable() = default;

    /// `height` is given when the box's height is fixed.
    virtual std::optional<float> PreferredWidth(std::optional<float> height) const = 0;
    virtual std::optional<float> PreferredHeight(float width) const = 0;
    /// Whether a crowded row may make it narrower than it prefers.
    virtual bool GivesWay() const { return false; }
    /// Of several on one object the highest counts.
    virtual int MeasurePriority() const { return 0; }
};

/// Makes every box work its size and place out anew. Call it when what a `Measurable` answers has changed.
void InvalidateLayout();

class Box : public Component, public Anchor {
public:
    static void Describe(Description<Box>& description);

    /// The shift from where the anchors put the box, in the parent's units.
    Vec2 AnchoredPosition() const { return Vec2(Owner().Offset()); }
    void SetAnchoredPosition(Vec2 position) { Owner().SetOffset({position, Owner().Offset().z}); }

    Vec2 Size() const { return Resolved().size; }
    void SetSize(Vec2 size);
    /// None fits the content. A side that stretches ignores it.
    void SetWidth(std::optional<float> width) { SetLength(kHorizontal, width); }
    void SetHeight(std::optional<float> height) { SetLength(kVertical, height); }

    bool HasFixedLength(int axis) const { return m_length.at(axis).has_value(); }

    const Anchors& GetAnchors() const { return m_anchors; }
    void SetAnchors(const Anchors& anchors);
    Vec2 Pivot() const { return m_pivot.value_or(m_anchors.Middle()); }
    void SetPivot(Vec2 pivot);
    const Insets& Margin() const { return m_margin; }
    void SetMargin(const Insets& margin);

    /// Around the object's own origin, which is the pivot.
    Rect LocalRect() const;
    /// The bounds of the four corners in world units.
    Rect WorldRect() const;
    /// The same in screen pixels.
    Rect ScreenRect() const;
    /// Where a screen pixel falls in the box's own units.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    /// The fixed length, or else that of the content; none with nothing to measure.
    std::optional<float> PreferredWidth() const;
    std::optional<float> PreferredHeight(float width) const;

    bool GivesWay() const;

    Vec3 Origin() const override { return {Resolved().origin, 0}; }

    float opacity = 1;   ///< Fades the box and everything in it, 0 to 1.
    bool blocks = false; ///< Stops touches although it is no control.
    bool clip = false;   ///< Cuts off what reaches outside it.
    bool free = false;   ///< Keeps its own anchors inside a row, column or grid.
    float grow = 0;      ///< Its share of a row's or column's spare length.

private:
    friend class LayoutGroup;

    struct Place {
        Vec2 origin{0};
        Vec2 size{0};
    };

    void SetLength(int axis, std::optional<float> length);
    const Place& Resolved() const;
    Place PlaceByAnchors(const Rect& parent) const;
    void Settle(const Place& place) const;
    bool IsSettled() const;
    const Measurable* Content() const;

    Anchors m_anchors;
    std::optional<Vec2> m_pivot;
    Insets m_margin;
    std::array<std::optional<float>, 2> m_length;

    mutable Place m_place;
    mutable unsigned long m_placeVersion = 0;
};

} // namespace engine

#pragma once

// Rows, columns and grids. They place the boxes of their active children, and give their own box the size of what it
// holds wherever markup gives it none. Switched off, they leave the children to their anchors.

#include "engine/gui/Box.h"

#include <vector>

namespace engine {

class LayoutGroup : public Component, public Measurable {
public:
    static void Describe(Description<LayoutGroup>& description);

    /// The boxes that it places, in order.
    std::vector<Box*> Items() const;
    /// Places every item inside `rect`, which is the group's own.
    void Arrange(const Rect& rect) const;

    int MeasurePriority() const override { return 1; }

    // Call `InvalidateLayout` after changing one of these in a frame that goes on to ask for a place.
    Vec2 gap{0};
    Insets padding;
    Vec2 align{0.5f}; ///< From (0, 0), bottom left, to (1, 1).

protected:
    /// One rectangle for each item, margins included.
    virtual std::vector<Rect> Slots(const std::vector<Box*>& items, const Rect& inner) const = 0;

    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }
};

/// What rows and columns share.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Description<LineLayout>& description);

    std::optional<float> PreferredWidth(std::optional<float> height) const override;
    std::optional<float> PreferredHeight(float width) const override;

    bool spread = false; ///< Spare length goes into the gaps.

protected:
    explicit LineLayout(int axis) : m_axis(axis) {}

    std::vector<Rect> Slots(const std::vector<Box*>& items, const Rect& inner) const override;

private:
    std::vector<float> Lengths(const std::vector<Box*>& items, int axis, std::optional<float> room,
                               const std::vector<float>& widths) const;
    float Extent(const std::vector<float>& lengths, int axis) const;

    int m_axis;
};

class Row : public LineLayout {
public:
    Row() : LineLayout(kHorizontal) {}
};

class Column : public LineLayout {
public:
    Column() : LineLayout(kVertical) {}
};

/// Equal cells, filled row by row from the top left.
class Grid : public LayoutGroup {
public:
    static void Describe(Description<Grid>& description);

    std::optional<float> PreferredWidth(std::optional<float> height) const override;
    std::optional<float> PreferredHeight(float width) const override;

    Vec2 cell{100};
    int columns = 0; ///< 0 for as many as fit.

protected:
    std::vector<Rect> Slots(const std::vector<Box*>& items, const Rect& inner) const override;

private:
    glm::ivec2 Shape(int count, float width) const;
    Vec2 Extent(glm::ivec2 shape) const;
};

} // namespace engine

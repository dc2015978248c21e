/*
 * Measures and places the children of rows, columns and grids. Measuring adds up what the items
 * wish for, and `Arrange` asks the concrete layout for one slot per item and settles each box in
 * its slot. Lines work out widths before heights, because an item's height may depend on the width
 * it gets. Slots and lengths include margins, and they match the items by index.
 */
#include "engine/gui/LayoutGroup.h"

#include "engine/scene/Description.h"

#include <numeric>

namespace engine {
namespace {

float Sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.f);
}

bool AnyGrows(const std::vector<Box*>& items) {
    return std::ranges::any_of(items, [](const Box* item) { return item->grow > 0; });
}

/// What the item would like along the axis, margins included. `slotWidth` only matters for heights.
std::optional<float> Wish(const Box& item, int axis, float slotWidth) {
    const Vec2 margins = item.Margin().Total();
    const auto length = axis == kHorizontal ? item.PreferredWidth() : item.PreferredHeight(slotWidth - margins.x);
    // No wish is not the same as zero: `Lengths` lets such an item stretch.
    if (!length) return std::nullopt;
    return *length + margins[axis];
}

/// Takes what is missing from the items that can get narrower, in proportion to their widths.
void Squeeze(const std::vector<Box*>& items, std::vector<float>& widths, float missing) {
    float yielding = 0;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->GivesWay()) yielding += widths[i];
    // With widths 100 and 300 both yielding and 100 missing, each is scaled by 1 - 100 / 400,
    // giving 75 and 225. The factor stops at 0 when more is missing than they have, and the loop
    // is skipped when nothing yields, which avoids a division by zero.
    for (size_t i = 0; i < items.size() && yielding > 0; ++i)
        if (items[i]->GivesWay()) widths[i] *= std::max(0.f, 1 - missing / yielding);
}

} // namespace

void LayoutGroup::Describe(Description<LayoutGroup>& d) {
    d.Field("gap", &LayoutGroup::gap);
    d.Field("padding", &LayoutGroup::padding);
    d.Property("align", [](LayoutGroup& group, std::string_view word) { group.align = ReadAlignment(word); });
}

std::vector<Box*> LayoutGroup::Items() const {
    std::vector<Box*> items;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const Object& child = Owner().Child(i);
        // Inactive and doomed children take up no slot and no gap; neither do boxes marked `free`.
        Box* box = child.IsActiveSelf() && !child.IsDoomed() ? child.Get<Box>() : nullptr;
        if (box && !box->free) items.push_back(box);
    }
    return items;
}

void LayoutGroup::Arrange(const Rect& rect) const {
    const std::vector<Box*> items = Items();
    const std::vector<Rect> slots = Slots(items, padding.Shrink(rect));
    for (size_t i = 0; i < items.size(); ++i) {
        const Rect place = items[i]->Margin().Shrink(slots[i]);
        // `Settle` gets the pivot's point, not the corner: a place from x = 10 that is 100 wide,
        // with its pivot at 0.5, gives 60. Margins larger than the slot would make the size
        // negative, hence the clamp.
        items[i]->Settle({place.Min() + place.Size() * items[i]->Pivot(), glm::max(place.Size(), 0.f)});
    }
}

void LineLayout::Describe(Description<LineLayout>& d) {
    d.Extends<LayoutGroup>();
    d.Field("spread", &LineLayout::spread);
}

/// The items' lengths along `axis`: what they wish for, or, with `room`, what they get of it.
std::vector<float> LineLayout::Lengths(const std::vector<Box*>& items, int axis, std::optional<float> room,
                                       const std::vector<float>& widths) const {
    std::vector<float> lengths(items.size());
    std::vector<float> shares(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const Box& item = *items[i];
        // `widths` is empty while widths are being measured; for heights it holds the result of
        // that earlier pass.
        const std::optional<float> wish = Wish(item, axis, widths.empty() ? 0 : widths[i]);
        lengths[i] = wish.value_or(0);
        if (!room) continue;
        const bool stretches = !wish || item.GetAnchors().Stretches(axis);
        if (axis == m_axis) {
            // `grow` is the weight; an item that merely stretches counts as 1. Both start from
            // length 0, so their own wishes don't affect the split.
            shares[i] = item.grow > 0 ? item.grow : stretches;
            if (shares[i] > 0) lengths[i] = 0;
        } else if (stretches || (lengths[i] > *room && !item.HasFixedLength(axis))) {
            // Across the line an item fills the room if it stretches, and is cut down to it if its
            // wish is too long, unless its length is fixed.
            lengths[i] = *room;
        }
    }
    if (!room || axis != m_axis) return lengths;

    // Room 420 with gap 10, one item of 100 and two growing by 1 and 2: 100 + 20 is taken, 300 is
    // spare, and the two get 100 and 200.
    const float spare = *room - Extent(lengths, axis);
    const float allShares = Sum(shares);
    // Only widths are squeezed; a column that is too tall runs over.
    if (spare < 0 && axis == kHorizontal) Squeeze(items, lengths, -spare);
    for (size_t i = 0; i < items.size() && spare > 0 && allShares > 0; ++i) lengths[i] += spare * shares[i] / allShares;
    return lengths;
}

float LineLayout::Extent(const std::vector<float>& lengths, int axis) const {
    // Must come first: there is no largest element to read, and `size() - 1` would wrap around.
    if (lengths.empty()) return 0;
    if (axis != m_axis) return *std::max_element(lengths.begin(), lengths.end());
    return Sum(lengths) + gap[axis] * (lengths.size() - 1);
}

std::optional<float> LineLayout::PreferredWidth(std::optional<float>) const {
    const std::vector<Box*> items = Items();
    // A growing item takes whatever room there is, so the row has no width of its own to report.
    if (m_axis == kHorizontal && AnyGrows(items)) return std::nullopt;
    return Extent(Lengths(items, kHorizontal, std::nullopt, {}), kHorizontal) + padding.Total().x;
}

std::optional<float> LineLayout::PreferredHeight(float width) const {
    const std::vector<Box*> items = Items();
    if (m_axis == kVertical && AnyGrows(items)) return std::nullopt;
    // Uses the widths that the items would really get inside the padding, so that wrapped content
    // is measured as it will be placed.
    const std::vector<float> widths = Lengths(items, kHorizontal, width - padding.Total().x, {});
    return Extent(Lengths(items, kVertical, std::nullopt, widths), kVertical) + padding.Total().y;
}

std::vector<Rect> LineLayout::Slots(const std::vector<Box*>& items, const Rect& inner) const {
    const std::vector<float> widths = Lengths(items, kHorizontal, inner.width, {});
    const std::vector<float> heights = Lengths(items, kVertical, inner.height, widths);
    const bool isRow = m_axis == kHorizontal;
    float spare = inner.Size()[m_axis] - Extent(isRow ? widths : heights, m_axis);
    float step = gap[m_axis];
    // Spare 60 among four items adds 20 to each of the three gaps. Taking the spare to 0 keeps
    // `align` from shifting the start as well; a single item has no gap and is aligned instead.
    if (spread && spare > 0 && items.size() > 1) step += std::exchange(spare, 0.f) / (items.size() - 1);

    std::vector<Rect> slots;
    // Distance from the left edge in a row, from the top in a column. As y points up, top
    // alignment (1) must give 0.
    float along = spare * (isRow ? align.x : 1 - align.y);
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 size{widths[i], heights[i]};
        Vec2 corner = inner.Min() + (inner.Size() - size) * align;
        // Overrides the aligned position along the line; the other axis keeps it.
        corner[m_axis] = isRow ? inner.x + along : inner.Max().y - along - size.y;
        slots.push_back(Rect::FromCorners(corner, corner + size));
        along += size[m_axis] + step;
    }
    return slots;
}

void Grid::Describe(Description<Grid>& d) {
    d.Extends<LayoutGroup>();
    d.Field("cell", &Grid::cell);
    d.Field("columns", &Grid::columns);
}

/// Columns and rows for that many items in that inner width.
glm::ivec2 Grid::Shape(int count, float width) const {
    constexpr float kTolerance = 0.01f;
    // The last column has no gap after it, so one gap is added to the width: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The tolerance keeps a rounding error from losing a
    // column.
    const int fitting = static_cast<int>((width + gap.x + kTolerance) / std::max(cell.x + gap.x, 1.f));
    const int across = columns > 0 ? columns : std::max(fitting, 1);
    // Rounds up: 7 items across 3 columns make 3 rows, and no items make none.
    return {across, (count + across - 1) / across};
}

Vec2 Grid::Extent(glm::ivec2 shape) const {
    // Zero rows would come out as minus one gap, so the result is held at 0.
    return glm::max(Vec2(shape) * (cell + gap) - gap, 0.f);
}

std::optional<float> Grid::PreferredWidth(std::optional<float>) const {
    // Without a fixed count the columns follow from the width, so there is none to wish for.
    if (columns <= 0) return std::nullopt;
    return Extent({columns, 1}).x + padding.Total().x;
}

std::optional<float> Grid::PreferredHeight(float width) const {
    return Extent(Shape(static_cast<int>(Items().size()), width - padding.Total().x)).y + padding.Total().y;
}

std::vector<Rect> Grid::Slots(const std::vector<Box*>& items, const Rect& inner) const {
    const int count = static_cast<int>(items.size());
    const glm::ivec2 shape = Shape(count, inner.width);
    const Vec2 extent = Extent(shape);
    // The bottom left corner of the top left cell, after the whole block has been aligned.
    const Vec2 first = inner.Min() + (inner.Size() - extent) * align + Vec2(0, extent.y - cell.y);
    std::vector<Rect> slots;
    for (int i = 0; i < count; ++i) {
        // With 3 columns, item 4 goes one step right and one step down.
        const Vec2 corner = first + Vec2(i % shape.x, -(i / shape.x)) * (cell + gap);
        slots.push_back(Rect::FromCorners(corner, corner + cell));
    }
    return slots;
}

} // namespace engine

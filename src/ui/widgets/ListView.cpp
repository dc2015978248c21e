/*
 * Keeps the running sum of the cell sizes in m_edges and finds the visible cells in it by binary
 * search. Each late frame, cells that left the view go to m_spare, and the source is asked for
 * those that came in; it usually gets them through GetCellView, which takes from m_spare first.
 * m_edges holds at least the 0 at its front, so an empty list needs no special case.
 */
#include "ui/widgets/ListView.h"

#include "engine/gui/Box.h"
#include "engine/gui/ScrollView.h"

namespace game {

void ListView::SetSource(ListViewSource* source) {
    m_source = source;
    m_needsReload = true;
}

ScrollView& ListView::View() const {
    return Owner().Require<ScrollView>();
}

bool ListView::IsHorizontal() const {
    return View().direction == ScrollDirection::Horizontal;
}

float ListView::ViewLength() const {
    return Owner().Require<Box>().Size()[IsHorizontal() ? kHorizontal : kVertical];
}

float ListView::Scrolled() const {
    const Vec2 position = View().Content().AnchoredPosition();
    // Grows towards the list's end in both directions: the content moves left, to negative x, or
    // up, to positive y.
    return IsHorizontal() ? -position.x : position.y;
}

void ListView::ScrollTo(float distance) {
    View().StopMovement();
    View().Content().SetAnchoredPosition(IsHorizontal() ? Vec2(-distance, 0) : Vec2(0, distance));
}

ListCellView& ListView::GetCellView(ListCellView& cellTemplate) {
    const auto spare =
        std::ranges::find_if(m_spare, [&](const auto& cell) { return cell && cell->m_template == &cellTemplate; });
    const bool reuses = spare != m_spare.end();
    ListCellView& cell =
        reuses ? **spare : Instantiate(cellTemplate.Owner(), &View().Content().Owner()).Require<ListCellView>();
    if (reuses) m_spare.erase(spare);
    cell.m_template = &cellTemplate;
    cell.Owner().SetActive(true);
    return cell;
}

void ListView::ReloadData() {
    m_needsReload = false;
    // The empty range keeps nothing. A cell left active would be skipped by ShowVisibleCells and
    // go on showing old data.
    RecycleOutside(0, 0);
    m_edges = {0};
    const int count = m_source ? m_source->GetNumberOfCells(*this) : 0;
    // Sizes 100, 50 and 80 give the edges 0, 100, 150 and 230.
    for (int i = 0; i < count; ++i) m_edges.push_back(m_edges.back() + m_source->GetCellViewSize(*this, i));
    if (IsHorizontal())
        View().Content().SetWidth(m_edges.back());
    else
        View().Content().SetHeight(m_edges.back());
    ShowVisibleCells();
}

void ListView::RefreshActiveCellViews() {
    // Loops over a copy, because a refresh may reload the list and change m_active.
    for (const auto& [index, cell] : std::map(m_active)) cell->RefreshCellView();
}

void ListView::JumpToDataIndex(int dataIndex, Ease ease, float seconds, std::function<void()> done) {
    if (m_needsReload) ReloadData();
    const float start = m_edges[std::clamp(dataIndex, 0, static_cast<int>(m_edges.size()) - 1)];
    // With edges up to 230 and a view of 100, a jump to the cell at 150 stops at 130. A list
    // shorter than the view stays at 0.
    const float end = std::min(start, std::max(m_edges.back() - ViewLength(), 0.f));
    Tweens::Kill(*this);
    if (seconds <= 0) {
        ScrollTo(end);
        if (done) done();
        return;
    }
    Tweens::To(
        *this, [this] { return Scrolled(); }, [this](float distance) { ScrollTo(distance); }, end, seconds)
        .SetEase(ease)
        .OnComplete(std::move(done));
}

void ListView::OnLateFrame() {
    if (View().IsDragging()) Tweens::Kill(*this);
    // Must come before the cells are shown: the old edges don't fit a new source, and the source
    // may now be null.
    if (m_needsReload) ReloadData();
    ShowVisibleCells();
}

void ListView::ShowVisibleCells() {
    const auto ends = m_edges.begin() + 1;
    // With the edges 0, 100, 150 and 230, scrolled by 100 in a view of 50, first is 1 and end is
    // 2: cells that only touch the view's border are left out.
    const int first = static_cast<int>(std::upper_bound(ends, m_edges.end(), Scrolled()) - ends);
    const auto pastView = std::lower_bound(m_edges.begin(), m_edges.end() - 1, Scrolled() + ViewLength());
    const int end = static_cast<int>(pastView - m_edges.begin());
    // Done before new cells are fetched, so that those just leaving can be reused in the same
    // pass.
    RecycleOutside(first, end);
    for (int index = first; index < end; ++index) {
        if (m_active.contains(index)) continue;
        ListCellView& cell = m_source->GetCellView(*this, index, index);
        m_active[index] = &cell;
        Place(cell, index);
    }
}

void ListView::Place(ListCellView& cell, int index) const {
    const bool horizontal = IsHorizontal();
    Box& box = cell.Owner().Require<Box>();
    box.SetAnchors(horizontal ? Anchors{{0, 0}, {0, 1}} : Anchors{{0, 1}, {1, 1}});
    box.SetSize(Vec2(m_edges[index + 1] - m_edges[index]));
    box.SetAnchoredPosition(horizontal ? Vec2(m_edges[index], 0) : Vec2(0, -m_edges[index]));
}

void ListView::RecycleOutside(int first, int end) {
    std::erase_if(m_active, [&](const auto& entry) {
        if (entry.first >= first && entry.first < end) return false;
        if (entry.second) entry.second->Owner().SetActive(false);
        m_spare.push_back(entry.second);
        return true;
    });
}

} // namespace game

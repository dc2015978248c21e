/*
 * Answers a list's questions from callbacks and from one cell template. Each cell handed out
 * carries its binding as a closure, so the list can refresh it later without asking the source
 * again.
 */
#include "ui/widgets/ListViewDelegates.h"

#include "engine/gui/Box.h"
#include "engine/scene/Description.h"

namespace game {

void ListViewSimpleDelegate::Describe(Description<ListViewSimpleDelegate>& d) {
    d.Optional("cellPrefab", &ListViewSimpleDelegate::cellPrefab);
}

void ListViewSimpleDelegate::OnDestroy() {
    // The list holds a plain pointer to this object, which must not outlive it.
    if (ListView* list = Owner().Get<ListView>()) list->SetSource(nullptr);
}

float ListViewSimpleDelegate::GetCellViewSize(ListView& list, int dataIndex) {
    constexpr float kSizeWithoutTemplate = 10;
    if (CellSizeDel) return CellSizeDel(dataIndex);
    const Box* box = cellPrefab ? cellPrefab->Owner().Get<Box>() : nullptr;
    return box ? box->Size()[list.IsHorizontal() ? kHorizontal : kVertical] : kSizeWithoutTemplate;
}

ListCellView& ListViewSimpleDelegate::GetCellView(ListView& list, int dataIndex, int cellIndex) {
    auto& cell = dynamic_cast<ListViewCell&>(list.GetCellView(*cellPrefab));
    // Replaces the binding that a reused cell still has from its former index.
    cell.refreshCell = WhileAlive(this, [this, &cell, dataIndex, cellIndex] {
        if (CellRefreshDel) CellRefreshDel(cell, dataIndex, cellIndex);
    });
    cell.refreshCell();
    return cell;
}

} // namespace game

#pragma once

// Sources for a `ListView` that take their answers from callbacks, and the cell that they hand out.

#include "engine/scene/Object.h"
#include "ui/widgets/ListView.h"

namespace game {

class ListViewCell : public ListCellView {
public:
    void RefreshCellView() override {
        if (refreshCell) refreshCell();
    }

    std::function<void()> refreshCell; ///< Repeats the cell's last binding.
};

/// All three callbacks must be set.
class ListViewDelegate : public ListViewSource {
public:
    int GetNumberOfCells(ListView&) override { return numberOfCellsDel(); }
    float GetCellViewSize(ListView&, int dataIndex) override { return cellViewSizeDel(dataIndex); }
    ListCellView& GetCellView(ListView& list, int dataIndex, int cellIndex) override {
        return cellViewDel(list, dataIndex, cellIndex);
    }

    std::function<int()> numberOfCellsDel;
    std::function<int(int dataIndex)> cellViewSizeDel;
    std::function<ListCellView&(ListView&, int dataIndex, int cellIndex)> cellViewDel;
};

/// Sits beside the list and makes every cell from one template.
class ListViewSimpleDelegate : public Component, public ListViewSource {
public:
    static void Describe(Description<ListViewSimpleDelegate>& description);

    int GetNumberOfCells(ListView&) override { return NumberOfCellsDel ? NumberOfCellsDel() : 0; }
    float GetCellViewSize(ListView& list, int dataIndex) override;
    ListCellView& GetCellView(ListView& list, int dataIndex, int cellIndex) override;

    Ref<ListViewCell> cellPrefab;
    std::function<int()> NumberOfCellsDel;
    std::function<int(int dataIndex)> CellSizeDel; ///< Without it cells are as long as the template.
    std::function<void(ListViewCell&, int dataIndex, int cellIndex)> CellRefreshDel;

private:
    void OnAlive() override { Owner().Require<ListView>().SetSource(this); }
    void OnDestroy() override;
};

} // namespace game

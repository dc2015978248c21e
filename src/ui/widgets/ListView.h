#pragma once

// A long list that keeps only the cells in view alive and reuses them. It sits beside a scroll view, whose content it
// sizes and fills, and asks a source what to show.

#include "core/Game.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

#include <map>
#include <vector>

namespace engine {
class ScrollView;
}

namespace game {

class ListView;

class ListCellView : public Component {
public:
    virtual void RefreshCellView() {}

private:
    friend class ListView;
    Ref<ListCellView> m_template;
};

class ListViewSource {
public:
    virtual ~ListViewSource() = default;

    virtual int GetNumberOfCells(ListView& list) = 0;
    /// Along the scroll axis.
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    virtual ListCellView& GetCellView(ListView& list, int dataIndex, int cellIndex) = 0;
};

class ListView : public Component {
public:
    /// The source must outlive the list. It is first asked late in the frame.
    void SetSource(ListViewSource* source);
    bool IsHorizontal() const;

    /// A spare copy of the template, or a new one.
    ListCellView& GetCellView(ListCellView& cellTemplate);
    /// Asks the source anew for everything.
    void ReloadData();
    void RefreshActiveCellViews();
    /// Brings the cell to the start of the view, as far as the list's end allows; at once for no seconds.
    void JumpToDataIndex(int dataIndex, Ease ease, float seconds, std::function<void()> done);

private:
    void OnLateFrame() override;
    ScrollView& View() const;
    float ViewLength() const;
    float Scrolled() const;
    void ScrollTo(float distance);
    void ShowVisibleCells();
    void Place(ListCellView& cell, int index) const;
    void RecycleOutside(int first, int end);

    ListViewSource* m_source = nullptr;
    bool m_needsReload = false;
    std::vector<float> m_edges{0}; ///< Where each cell starts, and where the last ends.
    std::map<int, Ref<ListCellView>> m_active;
    std::vector<Ref<ListCellView>> m_spare;
};

} // namespace game

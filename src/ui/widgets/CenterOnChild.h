#pragma once

// Beside a scroll view: after a drag it glides the nearest child to the middle, and shows that child larger.

#include "core/Game.h"
#include "engine/gui/Pointer.h"
#include "engine/scene/Component.h"

#include <boost/describe/enum.hpp>

namespace engine {
class ScrollView;
}

namespace game {

BOOST_DEFINE_ENUM_CLASS(ScrollDir, Horizontal, Vertical)

class CenterOnChild : public Component, public DragListener {
public:
    static void Describe(Description<CenterOnChild>& description);

    /// Null while no child is centred.
    Object* CurCenterChildItem() const;
    /// The content position that centres the nearest child; on a tie the earlier wins. Without children, 0 and -1.
    float FindClosestChildPos(float currentPos, int& index) const;
    void SetCellScale();

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

    ScrollDir Dir = ScrollDir::Horizontal;
    float ToCenterTime = 0.5f; ///< Seconds.
    float CenterScale = 1;
    float UnCenterScale = 0.9f;
    std::function<void(int)> centerAction; ///< Told the centred child after each drag.

private:
    void OnAlive() override;
    void MeasureChildren();
    float FindTarget();

    Ref<ScrollView> _scrollView;
    Ref<Object> _content;
    std::vector<float> _childrenPos;
    int _curCenterChildIndex = -1;
};

} // namespace game

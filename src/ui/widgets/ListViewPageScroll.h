#pragma once

// Beside a `ListView`: snaps it to whole pages after a drag, and keeps a row of page toggles in step.

#include "core/Game.h"
#include "engine/gui/Pointer.h"
#include "engine/scene/Component.h"

namespace engine {
class Toggle;
}

namespace game {

class ListViewPageScroll : public Component, public DragListener {
public:
    static void Describe(Description<ListViewPageScroll>& description);

    void JumpToPage(int page);
    void JumpToPageImmidate(int page) { Jump(page, 0); }

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    void OnAlive() override;
    void Listen(int page);
    void Jump(int page, float seconds);
    /// From 0 at the first page to 1 at the last.
    float Position() const;
    int PageCount() const { return static_cast<int>(pageToggles.size()); }
    int TargetPage() const;

    std::vector<Ref<Toggle>> pageToggles;
    int pageCellNumber = 5;
    float dragBeginPosition = 0;
    float dragBeginTime = 0; ///< Real seconds.
    int dragBeginPage = 0;
    /// Limits of the speed bands, in positions a second, and how far a drag must go in each band, in pages.
    std::vector<float> jumpThresholdVelocity{0.07f, 0.1f, 0.13f};
    std::vector<float> jumpThresholdPosition{0.35f, 0.3f, 0.2f, 0.1f};
};

} // namespace game

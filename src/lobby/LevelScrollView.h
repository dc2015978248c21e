#pragma once

// Turns a horizontal scroll view into a pager: a drag flips to the neighbouring page or falls back, and every page
// change snaps the strip smoothly onto the page. The lobby's pages and the map window's cards use it.

#include "engine/gui/ScrollView.h"
#include "ui/widgets/NestedScrolling.h"

#include <functional>

namespace game {

/// One critically damped step toward `target` with smoothing time `smoothTime` and no speed limit; `speed` carries
/// over from step to step. A step that would pass the target ends on it, at rest.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime);

class PagerBase : public PageScroller {
public:
    static constexpr float SCROLL_SMOOTH_TIME = 0.12f;

    void SetStop(bool stop);
    void ChangePage(int pageNum, bool isShowAnim, bool init);
    void ChangePage2(int num);
    void InitManager(int pageNum, int targetPage, bool isShowAnim);
    int GetPageNum() const { return m_nowPage; }
    /// The page that a drag ending at normalised position `position` goes to.
    int DragTarget(float position) const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool buttonPageEnable = false;
    int m_nowPage = 0;
    int m_pageCount = 5;
    /// Multiplier of the flip threshold, one eighth of a page.
    int m_dragNum = 1;
    float m_pageAreaSize = 0.25f;
    float scrollMoveSpeed = 0;
    bool scrollNeedMove = false;
    float scrollTargetValue = 0;
    Ref<ScrollView> scrollRect;
    bool isRegistEvent = false;
    bool stopMove = false;
    std::function<void(int)> funChangePage;

protected:
    void OnFrame() override;
    /// What a page change does besides moving: the lobby's side effects and tabs, or the map window's title.
    virtual void OnPageEffects(int /*pageNum*/) {}
    virtual void AfterChange(bool /*init*/) {}
};

class LevelScrollView : public PagerBase {
public:
    static void Describe(Description<LevelScrollView>& description);
    void InitManager(int allItemNum, Vec2 pageItemSize, int pageNum);
    using PagerBase::InitManager;
    void RegistEvent() { isRegistEvent = true; }

    Ref<ScrollView> childScrollView;

protected:
    void OnStart() override;
    void OnPageEffects(int pageNum) override;
    void AfterChange(bool init) override;
};

} // namespace game

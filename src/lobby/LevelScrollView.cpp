/*
 * Moves a paged strip and keeps the current page, the strip's position and the lobby in step. The
 * end of a drag or a caller goes through ChangePage, which either jumps or sets a target that
 * OnFrame approaches with SmoothDamp, then tells funChangePage and AfterChange. Positions are
 * normalised from 0 to 1, with m_pageAreaSize between neighbouring pages. While stopMove is set,
 * page changes and drags are ignored and a glide pauses.
 */
#include "lobby/LevelScrollView.h"

#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "lobby/LevelScene.h"

#include <cmath>

namespace game {

float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x): with a smoothing time of 0.12 s and a frame of 0.016 s,
    // x is about 0.267 and both come to about 0.766.
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * e;
    float next = target + (change + temp) * e;
    // True when the step has crossed the target from either side: going from 0.5 to 0.25, a next
    // of 0.24 is pulled back to 0.25.
    if ((target - current > 0) == (next > target)) {
        next = target;
        speed = 0;
    }
    return next;
}

void PagerBase::SetStop(bool stop) {
    stopMove = stop;
    scrollRect->SetEnabled(!stop);
}

void PagerBase::ChangePage2(int num) {
    if (!stopMove) m_nowPage = std::clamp(num, 0, m_pageCount - 1);
}

void PagerBase::InitManager(int pageNum, int targetPage, bool isShowAnim) {
    m_pageCount = pageNum;
    ChangePage(targetPage, isShowAnim, false);
}

void PagerBase::ChangePage(int pageNum, bool isShowAnim, bool init) {
    if (stopMove) return;
    pageNum = std::clamp(pageNum, 0, m_pageCount - 1);
    // Runs while m_nowPage still holds the old page, and also when a drag falls back to the page
    // it began on.
    OnPageEffects(pageNum);
    m_nowPage = pageNum;
    ChangePage2(pageNum);
    if (isShowAnim) {
        scrollNeedMove = true;
        scrollMoveSpeed = 0;
        scrollTargetValue = m_pageAreaSize * static_cast<float>(m_nowPage);
    } else {
        // Cancels a glide under way, which OnFrame would otherwise carry on to its old target.
        scrollNeedMove = false;
        scrollRect->SetHorizontalPosition(m_pageAreaSize * static_cast<float>(m_nowPage));
    }
    ChangePage2(m_nowPage);
    if (funChangePage) funChangePage(m_nowPage);
    AfterChange(init);
}

void PagerBase::OnFrame() {
    if (stopMove || !scrollNeedMove) return;
    const float position = scrollRect->HorizontalPosition();
    if (std::abs(position - scrollTargetValue) < 0.001f) {
        scrollRect->SetHorizontalPosition(scrollTargetValue);
        scrollNeedMove = false;
        return;
    }
    scrollRect->StopMovement();
    scrollRect->SetHorizontalPosition(
        SmoothDamp(position, scrollTargetValue, scrollMoveSpeed, SCROLL_SMOOTH_TIME, Time::Delta()));
}

int PagerBase::DragTarget(float position) const {
    const float offset = position - m_pageAreaSize * static_cast<float>(m_nowPage);
    // With pages 0.25 apart and m_dragNum 1 the threshold is 0.03125: from page 2 at 0.5, a drag
    // ending at 0.53 stays and one at 0.54 goes to 3. The result may lie one outside the pages;
    // ChangePage clamps it.
    if (std::abs(offset) < m_pageAreaSize * 0.125f * static_cast<float>(m_dragNum)) return m_nowPage;
    return offset >= 0 ? m_nowPage + 1 : m_nowPage - 1;
}

void PagerBase::OnBeginDrag(const PointerEvent&) {
    if (stopMove) return;
    scrollTargetValue = 0;
    scrollNeedMove = false;
}

// The scroll view beside the pager hears the drag itself and moves the strip.
void PagerBase::OnDrag(const PointerEvent&) {}

void PagerBase::OnEndDrag(const PointerEvent&) {
    if (stopMove) return;
    scrollRect->StopMovement();
    ChangePage(DragTarget(scrollRect->HorizontalPosition()), true, false);
}

void LevelScrollView::Describe(Description<LevelScrollView>& d) {
    d.Field("scrollRect", &LevelScrollView::scrollRect);
    d.Optional("childScrollView", &LevelScrollView::childScrollView);
    d.Field("m_dragNum", &LevelScrollView::m_dragNum);
    // The lobby's start sequence chooses its page after the pager has opened on the fight page.
    d.Order(-10);
}

void LevelScrollView::InitManager(int allItemNum, Vec2, int pageNum) {
    m_pageCount = allItemNum;
    // The first and last page sit at the ends of the range, so five pages leave four gaps of 0.25.
    // It needs at least two pages.
    m_pageAreaSize = 1.0f / static_cast<float>(allItemNum - 1);
    isRegistEvent = true;
    ChangePage(pageNum, true, true);
}

void LevelScrollView::OnStart() {
    InitManager(5, Vec2(0), 2);
}

void LevelScrollView::OnPageEffects(int pageNum) {
    if (pageNum == 3) LevelScene::s_refreshSoldierHeader();
    if (pageNum == 0 && childScrollView) childScrollView->SetEnabled(true);
}

void LevelScrollView::AfterChange(bool init) {
    if (LevelScene* lobby = LevelScene::Instance()) lobby->SelectBtn(m_nowPage, init);
}

} // namespace game

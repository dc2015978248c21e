/*
 * Turns a held pointer into press reports: a pointer going down starts a timer, frames advance it,
 * and a release ends it.
 */
#include "ui/input/Acceptors.h"

#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace game {

void LongPressAcceptor::Describe(Description<LongPressAcceptor>& d) {
    d.Field("LongPressTime", &LongPressAcceptor::LongPressTime);
}

void LongPressAcceptor::OnPointerDown(const PointerEvent&) {
    m_Timer = 0;
    isPress = true;
    isDispatch = false;
    OnLongPress(InputUIEventType::PressDown);
}

void LongPressAcceptor::OnPointerUp(const PointerEvent&) {
    isPress = false;
    OnLongPress(InputUIEventType::PressUp);
}

void LongPressAcceptor::OnFrame() {
    if (!isPress || isDispatch) return;
    m_Timer += Time::Delta();
    // With a LongPressTime of 1 and frames of 0.4, the timer reads 0.4, 0.8, 1.2, so the third
    // frame reports.
    isDispatch = m_Timer > LongPressTime;
    if (isDispatch) OnLongPress(InputUIEventType::LongPress);
}

} // namespace game

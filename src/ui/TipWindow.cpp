#include "ui/TipWindow.h"

#include "engine/gui/Text.h"
#include "engine/scene/Description.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr float kSecondsShown = 0.8f;
constexpr const char* kCloseTimer = "DelayClose";

} // namespace

void TipWindow::Describe(Description<TipWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("tipText", &TipWindow::tipText);
}

void TipWindow::InitTip(const std::string& tip) {
    tipText->SetText(tip);
    // Unlike a routine, a delayed call survives the toast being paused by another window.
    CancelInvoke(kCloseTimer);
    Invoke(kCloseTimer, kSecondsShown, [this] { UIManager::CloseUIWindow(*this); });
}

void TipWindow::OnClose() {
    CancelInvoke(kCloseTimer);
}

} // namespace game

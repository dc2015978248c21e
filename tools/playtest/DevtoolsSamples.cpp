#include "engine/gui/Text.h"
#include "match/UnopenedWindows.h"
#include "playtest/Gallery.h"
#include "playtest/Script.h"

namespace game::playtest {
namespace {

void FillResult(UIWindowBase& window, const char* change) {
    auto& result = dynamic_cast<OldResultWindow&>(window);
    result.addGold = 12800;
    result.coin->SetText("+12.8K");
    RunFor(2);
    result.levelProgress->SetFillAmount(0.6f);
    result.scoreTxt->SetText(change);
}

} // namespace

void AddDevtoolsSamples() {
    AddGallerySample("FailWindow", [](UIWindowBase& window) { FillResult(window, "-1"); });
    AddGallerySample("WinWindow", [](UIWindowBase& window) { FillResult(window, "+3"); });
}

} // namespace game::playtest

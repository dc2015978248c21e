/*
 * Registers fillers that the gallery calls on a freshly opened window, before it runs half a
 * second more and takes the picture.
 */
#include "engine/gui/Text.h"
#include "match/UnopenedWindows.h"
#include "playtest/Gallery.h"
#include "playtest/Script.h"
#include "progression/DormantSoldierWindows.h"

namespace game::playtest {
namespace {

void FillResult(UIWindowBase& window, const char* change) {
    // A window that is not an OldResultWindow makes this cast throw std::bad_cast, which ends the
    // fill.
    auto& result = dynamic_cast<OldResultWindow&>(window);
    result.addGold = 12800;
    result.coin->SetText("+12.8K");
    RunFor(2);
    result.levelProgress->SetFillAmount(0.6f);
    result.scoreTxt->SetText(change);
    // The first character decides: "-1" is drawn in 0xFF6A5C, "+3" in 0x9BEE62.
    result.scoreTxt->color = change[0] == '-' ? Color::FromHex(0xFF6A5C) : Color::FromHex(0x9BEE62);
}

} // namespace

void AddDevtoolsSamples() {
    AddGallerySample("FailWindow", [](UIWindowBase& window) { FillResult(window, "-1"); });
    AddGallerySample("WinWindow", [](UIWindowBase& window) { FillResult(window, "+3"); });
    AddGallerySample("SoldierInfoWindow",
                     [](UIWindowBase& window) { dynamic_cast<SoldierInfoWindow&>(window).InitData(1); });
    AddGallerySample("FreeUpSoldierWindow", [](UIWindowBase& window) {
        dynamic_cast<FreeUpSoldierWindow&>(window).InitSoldier(7, CharacterProfession::Knight);
    });
    // One card turned, with the re-pick and the reward offered.
    AddGallerySample("BuySoldierWindow", [](UIWindowBase& window) {
        RunFor(0.1f);
        dynamic_cast<BuySoldierWindow&>(window).card.at(1)->OnClickOpenCard();
        // With the gallery's own half second, the card has 1.5 s between its click and the
        // picture.
        RunFor(1);
    });
}

} // namespace game::playtest

#pragma once

// Small window chores that the economy's windows share.

#include "core/Game.h"
#include "data/Enums.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "services/ADType.h"
#include "ui/UIManager.h"

namespace game {

/// Shows or hides an object that the layout may leave out.
inline void ShowIf(const Ref<Object>& object, bool shown) {
    if (Object* found = object.Get(); found && found->IsActiveSelf() != shown) found->SetActive(shown);
}

/// Closes the window with its exit animation when it is open; a payout may have closed it already.
void CloseIfOpen(UIWindowBase* window);
template <class T>
void CloseIfOpen() {
    CloseIfOpen(UIManager::GetUI<T>());
}

/// Asks for a rewarded advert of `type` for the window's button, and closes the window once the advert is on the
/// screen, or at once where the reward is paid inside the request. A request refused, or an advert that never shows,
/// leaves the window with the claims it offers.
void ShowAdvertThenClose(UIWindowBase& window, ADType type);

/// The lobby's top tip when the lobby is up, else the toast.
void ShowLobbyTip(const std::string& tip);

/// The three items that a reward card or popup shows one of: diamonds, a hero's shards or a piece of equipment, with
/// its count in `infoText`.
struct RewardItems {
    Ref<Object> gemObj;
    Ref<Image> gemImg;
    Ref<Object> heroDebris;
    Ref<Image> heroDebrisImg;
    Ref<Object> equipObj;
    Ref<Image> equipBgImg, equioIconImg;
    Ref<Text> infoText;

    template <class Described>
    static void DescribeItems(Description<Described>& d) {
        d.Field("gemObj", &Described::gemObj);
        d.Optional("gemImg", &Described::gemImg);
        d.Field("heroDebris", &Described::heroDebris);
        d.Field("heroDebrisImg", &Described::heroDebrisImg);
        d.Field("equipObj", &Described::equipObj);
        d.Field("equipBgImg", &Described::equipBgImg);
        d.Field("equioIconImg", &Described::equioIconImg);
        d.Field("infoText", &Described::infoText);
    }

    void SetDebrisIcon(CharacterProfession hero) const;
    /// Puts equipment row `itemID`'s icon in the frame of its quality and returns the equipment's name.
    std::string ShowEquip(int itemID) const;
};

} // namespace game

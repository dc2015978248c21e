#pragma once

// Opens and closes the game's windows. A window is known by its class name and built from "UI/Name/Name" on first use;
// once closed it waits, hidden, to be opened again. Opening one pauses the top window of its layer, and closing it with
// animation brings that one back.

#include "core/TypeName.h"
#include "ui/UIStackManager.h"
#include "ui/UIWindowBase.h"

#include <boost/describe/enum.hpp>

namespace game {

class UIAnimManager;
class UILayerManager;

/// A chest, or another item of the shop that an advert pays for.
BOOST_DEFINE_ENUM_CLASS(ChestTyep, Chest1, Chest2, Chest3, Diamond, Debris)

/// A window that `OpenTreasureChest` can tell which chest to open.
class ChestOpener {
public:
    virtual ~ChestOpener() = default;
    virtual void InitTreasureChest(ChestTyep type) = 0;
};

namespace UIManager {

/// Finds or builds the persistent manager object. Whatever needs that object calls this first.
void Init();
Object& UIManagerGo();
game::UILayerManager& UILayerManager();
game::UIAnimManager& UIAnimManager();
game::UIStackManager& UIStackManager();

/// Null, with nothing changed, when a window of that name is already on top of `Normal`, `TopBar` or `PopUp`.
UIWindowBase* OpenUIWindow(const std::string& UIName, UICallBack callback = {}, EventArgs objs = {});
/// Opens on a later frame.
void OpenUIAsync(const std::string& UIName, UICallBack callback = {}, EventArgs objs = {});
/// Shows a toast. While another is showing the text is dropped.
void OpenTip(std::string tip);
void OpenTreasureChest(ChestTyep type);

/// Throws when the window is not open. Without animation the callback is not called and no window is resumed.
void CloseUIWindow(UIWindowBase& UI, bool isPlayAnim = true, UICallBack callback = {}, EventArgs objs = {});
/// Closes the window of that name that was opened last, if there is one.
void CloseUIWindow(const std::string& UIname, bool isPlayAnim = true, UICallBack callback = {}, EventArgs objs = {});
void CloseAllUI(bool isPlayerAnim = false);
/// Presses the close handler of the layer's top window.
void CloseLastUI(UIType uiType = UIType::Normal);

/// True while a modal window is open, paused ones too: a dialog, or the touch mask of a currency fly-in.
bool IsModalOpen();
/// Runs `step` once no modal window is open, at once if none is, in the order asked. Popups that arise by themselves
/// go through here, so that they come one after another instead of piling up. While a step with the same non-empty
/// `key` waits, asking again adds nothing. Closing every window forgets the waiting steps.
void WhenNoModal(std::function<void()> step, const std::string& key = {});

int GetNormalUICount();
/// The last opened, or last hidden, window of that name; null if there is none.
UIWindowBase* GetUI(const std::string& UIname);
UIWindowBase* GetHideUI(const std::string& UIname);
/// Every open window, paused ones too.
std::vector<UIWindowBase*> OpenWindows();

template <class T>
T* OpenUIWindow() {
    return dynamic_cast<T*>(OpenUIWindow(TypeName(typeid(T))));
}
template <class T>
void OpenUIAsync(UICallBack callback = {}, EventArgs objs = {}) {
    OpenUIAsync(TypeName(typeid(T)), std::move(callback), std::move(objs));
}
template <class T>
void CloseUIWindow(bool isPlayAnim = true, UICallBack callback = {}, EventArgs objs = {}) {
    CloseUIWindow(TypeName(typeid(T)), isPlayAnim, std::move(callback), std::move(objs));
}
template <class T>
T* GetUI() {
    return dynamic_cast<T*>(GetUI(TypeName(typeid(T))));
}
template <class T>
T* GetHideUI() {
    return dynamic_cast<T*>(GetHideUI(TypeName(typeid(T))));
}

} // namespace UIManager
} // namespace game

/*
 * Ties each component class to the text name by which descriptions refer to it; the one function
 * keeps no state of its own and hands everything to the registration calls.
 */
#include "ui/UiComponents.h"

#include "engine/scene/Description.h"
#include "ui/TipWindow.h"
#include "ui/UIAnimManager.h"
#include "ui/UILayerManager.h"
#include "ui/UIMaskWindow.h"
#include "ui/UIStackManager.h"
#include "ui/UIStyleComponent.h"
#include "ui/input/Acceptors.h"
#include "ui/widgets/Widgets.h"

namespace game {

void RegisterUiComponents() {
    RegisterElement("window", {"Box"});
    // The name is a separate string from the class, so renaming a class leaves the registered name
    // as it was.
    RegisterComponent<UIAnimManager>("UIAnimManager");
    RegisterComponent<UICameraData>("UICameraData");
    RegisterComponent<UILayerManager>("UILayerManager");
    RegisterComponent<UIStackManager>("UIStackManager");
    RegisterComponent<UIBase>("UIBase");
    RegisterComponent<UIWindowBase>("UIWindowBase");
    RegisterComponent<TipWindow>("TipWindow");
    RegisterComponent<UIMaskWindow>("UIMaskWindow");
    RegisterComponent<UIStyleComponent>("UIStyleComponent");
    RegisterComponent<DragAcceptor>("DragAcceptor");
    RegisterComponent<LongPressAcceptor>("LongPressAcceptor");
    RegisterWidgets();
}

} // namespace game

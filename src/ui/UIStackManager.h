#pragma once

// The open windows of each layer but `GameUI`, in the order they were opened: the top one and those paused beneath it.

#include "engine/scene/Component.h"
#include "ui/UITypes.h"

namespace game {

class UIStackManager : public Component {
public:
    using Stack = std::vector<Ref<UIWindowBase>>;

    /// The top window, or null. Throws for `GameUI`.
    UIWindowBase* GetLastUI(UIType uiType);
    /// Presses the top window's close handler.
    void CloseLastUIWindow(UIType uiType);

    void OnUIOpen(UIWindowBase& ui);
    void OnUIClose(UIWindowBase& ui);

    Stack m_fixedStack;
    Stack m_normalStack;
    Stack m_topBarStack;
    Stack m_popupStack;

private:
    Stack* StackOf(UIType uiType);
};

} // namespace game

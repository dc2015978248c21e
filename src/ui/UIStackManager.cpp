/*
 * Keeps a vector for each stacking layer with the top window at the back; `StackOf` picks it, and
 * its null for `GameUI` makes opens and closes there do nothing.
 */
#include "ui/UIStackManager.h"

#include "ui/UIWindowBase.h"

#include <stdexcept>

namespace game {

UIStackManager::Stack* UIStackManager::StackOf(UIType uiType) {
    switch (uiType) {
    case UIType::Fixed: return &m_fixedStack;
    case UIType::Normal: return &m_normalStack;
    case UIType::TopBar: return &m_topBarStack;
    case UIType::PopUp: return &m_popupStack;
    default: return nullptr;
    }
}

UIWindowBase* UIStackManager::GetLastUI(UIType uiType) {
    const Stack* stack = StackOf(uiType);
    if (!stack) throw std::invalid_argument("CloseLastUIWindow does not support GameUI");
    return stack->empty() ? nullptr : stack->back().Get();
}

// Does nothing on an empty stack.
void UIStackManager::CloseLastUIWindow(UIType uiType) {
    if (UIWindowBase* top = GetLastUI(uiType)) top->OnClickClose();
}

void UIStackManager::OnUIOpen(UIWindowBase& ui) {
    if (Stack* stack = StackOf(ui.m_UIType)) stack->push_back(&ui);
}

// Erases the window wherever it lies, since a paused one beneath the top can be closed too.
void UIStackManager::OnUIClose(UIWindowBase& ui) {
    if (Stack* stack = StackOf(ui.m_UIType)) std::erase(*stack, &ui);
}

} // namespace game

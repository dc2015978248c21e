#pragma once

// The toast: a line of text that closes itself. Show one with `UIManager::OpenTip`.

#include "ui/UIWindowBase.h"

namespace game {

class TipWindow : public UIWindowBase {
public:
    static void Describe(Description<TipWindow>& description);

    /// Shows the text and starts the close timer.
    void InitTip(const std::string& tip);
    void OnClose() override;

private:
    Ref<Text> tipText;
};

} // namespace game

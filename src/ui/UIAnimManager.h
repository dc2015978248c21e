#pragma once

// Runs the windows' enter, pause and exit animations, and finishes each step when the window says that it is over. The
// routines run on the manager's object, so they go on when the window is hidden.

#include "engine/scene/Component.h"
#include "ui/UITypes.h"

namespace game {

class UIAnimManager : public Component {
public:
    /// Shows the window first.
    void StartEnterAnim(UIWindowBase& window, UICallBack callback = {}, EventArgs objs = {});
    void StartPauseAnim(UIWindowBase& window, UICallBack callback = {}, EventArgs objs = {});
    void StartExitAnim(UIWindowBase& window, UICallBack callback = {}, EventArgs objs = {});
};

} // namespace game

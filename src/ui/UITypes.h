#pragma once

// The small types that windows and their manager share.

#include "core/events/GlobalEvent.h"
#include "engine/base/Enum.h"

namespace game {

class UIWindowBase;

/// A window's layer. They draw in this order, and each but `GameUI` stacks its open windows.
BOOST_DEFINE_ENUM_CLASS(UIType, GameUI, Fixed, Normal, TopBar, PopUp)

BOOST_DEFINE_ENUM_CLASS(WindowStatus, Create, Open, Close, OpenAnim, CloseAnim, Pause, Hide)

/// Tells the caller of an open or a close that its animation is over, and hands back the caller's values.
using UICallBack = Delegate<UIWindowBase&, const EventArgs&>;

/// An animation calls this once, when it is over.
using UIAnimCallBack = std::function<void()>;

} // namespace game

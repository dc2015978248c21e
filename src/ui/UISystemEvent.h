#pragma once

// Reports every step in the life of a window, to those who listen to all windows or to the windows of one name.

#include "ui/UITypes.h"

#include <boost/describe/enum.hpp>

namespace game {

BOOST_DEFINE_ENUM_CLASS(UIEvent, OnOpen, OnClose, OnHide, OnShow, OnInit, OnDestroy, OnRefresh, OnStartEnterAnim,
                        OnCompleteEnterAnim, OnStartExitAnim, OnCompleteExitAnim, OnStartPauseAnim, OnCompletePauseAnim,
                        OnStartRestoreAnim, OnCompleteRestoreAnim)

namespace UISystemEvent {

void RegisterAllUIEvent(UIEvent event, UICallBack callback);
void RemoveAllUIEvent(UIEvent event, const UICallBack& callback);
void RegisterEvent(const std::string& windowName, UIEvent event, UICallBack callback);

/// A listener's exception is logged and never reaches the sender.
void Dispatch(UIWindowBase* window, UIEvent event, const EventArgs& objs = {});

} // namespace UISystemEvent
} // namespace game

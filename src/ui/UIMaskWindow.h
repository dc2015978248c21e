#pragma once

#include "ui/UIWindowBase.h"

namespace game {

/// An unseen cover that swallows touches while coins or diamonds fly to their counter.
class UIMaskWindow : public UIWindowBase {};

} // namespace game

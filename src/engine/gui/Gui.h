#pragma once

// What nearly every window needs of the interface toolkit. See docs/interface.md.

#include "engine/gui/Box.h"
#include "engine/gui/Button.h"
#include "engine/gui/GuiTweens.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"

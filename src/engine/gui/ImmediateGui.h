#pragma once

// Drawing in the immediate style, for developers' tools: a component calls these from its GUI step, and what it asks
// for shows in this frame only. Rectangles are screen pixels from the top left corner, as such tools expect.

#include "engine/base/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ImmediateGui {

struct Style {
    Color color = kWhite;
    float fontSize = 28;
    /// A dark box behind the text.
    bool background = false;
};

void Label(const Rect& area, std::string_view text, const Style& style = {});
/// A text in a framed box.
void TextArea(const Rect& area, std::string_view text);

/// The texts asked for in this frame so far, in order.
std::vector<std::string> Shown();

void Install();

} // namespace engine::ImmediateGui

#pragma once

// Puts an SVG together as text, before the rasteriser sees it: includes are pasted in and colour rules applied.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The complete SVG for a picture's path, which may end in "?" and rules. Nothing when there is no such resource;
/// throws on a missing or circular include or an unknown rule.
std::optional<std::string> ComposeSvg(std::string_view path);

/// Applies rules, separated by spaces or "&", to every hex colour: "#old=#new" swaps, all at once, and then "grey".
std::string RecolorSvg(std::string_view svg, std::string_view rules);

/// The value of an attribute of the root element.
std::optional<std::string> SvgRootAttribute(std::string_view svg, std::string_view name);

} // namespace engine

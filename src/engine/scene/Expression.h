#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each "{name}" by the variable's text and each other "{...}" by its arithmetic value: + - * / %, brackets,
/// and sin, cos (of degrees), abs, floor and sqrt. "{{" is a plain brace. Throws on anything else.
std::string Substitute(std::string_view text, const Variables& variables);

} // namespace engine

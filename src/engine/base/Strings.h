#pragma once

// Splitting, trimming and reading of UTF-8 text. Numbers always use "." whatever the locale.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces: there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
inline std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, {&separator, 1});
}
/// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The whole text as a number, with white space around it and a leading "+" allowed.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

[[noreturn]] void ThrowNotANumber(std::string_view text);

/// As `TryParse`, but throws `std::invalid_argument`.
template <class Number>
Number Parse(std::string_view text) {
    if (const auto value = TryParse<Number>(text)) return *value;
    ThrowNotANumber(text);
}

} // namespace engine

/*
 * Cuts text into pieces and converts between UTF-8 and code points. `Words` is built on `Trim` and
 * `ReplaceAll` on `Split`; decoding takes one character at a time off the front of a shrinking
 * view, and bad bytes become a replacement character instead of an error.
 */
#include "engine/base/Strings.h"

#include <bit>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char32_t kReplacement = 0xFFFD;

/// Takes one character off the front of the text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the sequence's length: none for ASCII, one for a stray
    // continuation byte, two to four for a longer character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        // The offending byte stays in the text and starts the next character: E2 41 reads as
        // U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses surrogates and overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes
    // must reach.
    const bool valid = code >= kLeastOfLength[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return valid ? code : kReplacement;
}

} // namespace

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match forever at the front, so it leaves the text as one piece.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    while (!(text = Trim(text)).empty()) {
        // Trimmed text starts with a non-space, so each round takes at least one character.
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return fmt::to_string(fmt::join(Split(text, from), to));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        // U+20AC has two trailing bytes: the lead is E0 | 2 = E2, followed by 82 and AC.
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        constexpr unsigned kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
        bytes += static_cast<char>(kLeadBits[trailing] | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

void ThrowNotANumber(std::string_view text) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

} // namespace engine

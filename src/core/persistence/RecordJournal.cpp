/*
 * Encode writes a batch as one text, and Decode takes it apart from the front, giving back all
 * entries or none. The Take helpers share one view that shrinks as they consume it, so their calls
 * must follow the order in which Encode writes. Names and contents are found by byte length, so
 * they may hold line breaks or even "end" without confusing the reader.
 */
#include "core/persistence/RecordJournal.h"

#include <charconv>
#include <cstdint>
#include <fmt/format.h>

namespace game::RecordJournal {
namespace {

constexpr std::string_view kHeader = "brindova records journal 1\n";

/// FNV-1a: the journal needs to notice damage, not to withstand a forger, who could as well edit the records.
std::uint64_t Checksum(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    // The cast stops bytes above 127 from being sign-extended, so the hash is the same whether
    // char is signed or not.
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash;
}

/// Reads a decimal number up to `end` and moves past the separator.
std::optional<std::size_t> TakeNumber(std::string_view& text, char end) {
    std::size_t number = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Fails on no digits, an overflowing number, or a text that stops before its separator; the
    // view then stays where it was.
    if (error != std::errc() || rest == text.data() || rest == text.data() + text.size() || *rest != end)
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(rest - text.data()) + 1);
    return number;
}

bool TakeWord(std::string_view& text, std::string_view word) {
    if (!text.starts_with(word)) return false;
    text.remove_prefix(word.size());
    return true;
}

std::optional<std::string> TakeBytes(std::string_view& text, std::size_t count) {
    if (text.size() < count) return std::nullopt;
    std::string bytes(text.substr(0, count));
    text.remove_prefix(count);
    return bytes;
}

} // namespace

std::string Encode(const std::vector<Entry>& entries) {
    std::string text(kHeader);
    // An entry "A" with the text "{}" becomes "record 1 2", a line break, "A{}" and another line
    // break.
    for (const Entry& entry : entries)
        text += fmt::format("record {} {}\n{}{}\n", entry.recordName.size(), entry.text.size(), entry.recordName,
                            entry.text);
    // The checksum is taken before the end line is appended, so it covers the header and all
    // entries.
    text += fmt::format("end {} {:016x}\n", entries.size(), Checksum(text));
    return text;
}

std::optional<std::vector<Entry>> Decode(std::string_view text) {
    const std::string_view whole = text;
    if (!TakeWord(text, kHeader)) return std::nullopt;
    std::vector<Entry> entries;
    while (TakeWord(text, "record ")) {
        const auto nameLength = TakeNumber(text, ' ');
        const auto textLength = nameLength ? TakeNumber(text, '\n') : std::nullopt;
        if (!textLength) return std::nullopt;
        auto name = TakeBytes(text, *nameLength);
        auto content = name ? TakeBytes(text, *textLength) : std::nullopt;
        if (!content || !TakeWord(text, "\n")) return std::nullopt;
        entries.push_back({std::move(*name), std::move(*content)});
    }
    // What is left of the view is the tail of the whole, so the difference in size is the part
    // already read.
    const std::string_view covered = whole.substr(0, whole.size() - text.size());
    // Comparing the entire rest also rejects a missing end line, a wrong count and bytes after the
    // end.
    if (text != fmt::format("end {} {:016x}\n", entries.size(), Checksum(covered))) return std::nullopt;
    return entries;
}

} // namespace game::RecordJournal

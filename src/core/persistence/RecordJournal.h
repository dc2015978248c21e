#pragma once

// The journal that makes one action's saves land together. Before a batch replaces two or more record files, the new
// text of every one of them goes into one journal file, which is synced first; the files are replaced next, and the
// journal is removed last. A kill at any point leaves either the old files and no whole journal, or a whole journal
// that replays the batch at the next start. A journal that is torn or damaged never replaced a file, so it is dropped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::RecordJournal {

/// One record's whole new file text.
struct Entry {
    std::string recordName;
    std::string text;
    bool operator==(const Entry&) const = default;
};

/// A header line, each entry's name and text behind their lengths, and an end line with the count and a checksum of
/// all before it.
std::string Encode(const std::vector<Entry>& entries);
/// Nothing for a text that is torn, lacks its end, or whose checksum or layout does not match.
std::optional<std::vector<Entry>> Decode(std::string_view text);

} // namespace game::RecordJournal

#include "core/persistence/RecordTable.h"

#include "core/persistence/Json.h"

namespace game {
namespace {

constexpr auto kNowhere = std::string_view::npos;

/// A member whose text is not of the type that it names can only come from damage, such as a changed byte, and would
/// fail every read of it.
void CheckContent(const SingleField& field) {
    switch (field.m_type) {
    case FieldType::Bool: field.GetBool(); break;
    case FieldType::Int: field.GetInt(); break;
    case FieldType::Float: field.GetFloat(); break;
    default: break;
    }
}

bool TryAdd(RecordTable& table, const std::string& key, const Json& member) {
    try {
        SingleField field = JsonTool::Json2Object(member.AsText());
        CheckContent(field);
        table[key] = std::move(field);
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

/// A string of the outer layer that holds no escapes but those of quotation marks and backslashes, as every string
/// the store writes does while its keys and texts are plain ASCII.
bool TakePlainString(std::string_view& text, std::string& into) {
    if (!text.starts_with('"')) return false;
    into.clear();
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char byte = text[i];
        if (byte == '"') {
            text.remove_prefix(i + 1);
            return true;
        }
        if (byte == '\\' && ++i < text.size() && (text[i] == '"' || text[i] == '\\'))
            into += text[i];
        else if (byte >= ' ' && byte <= '~' && byte != '\\')
            into += byte;
        else
            return false;
    }
    return false;
}

/// Reads a whole, undamaged file of plain strings in one pass, where the parser would build a document first; a record
/// that has gathered thousands of keys is read at each start and after each of its saves. Nothing for any other text,
/// which the parser reads.
std::optional<RecordTable> ReadPlainRecord(std::string_view text) {
    if (!text.starts_with('{')) return std::nullopt;
    text.remove_prefix(1);
    RecordTable table;
    std::string key;
    std::string member;
    for (bool first = true; text != "}"; first = false) {
        if (!first && !text.starts_with(',')) return std::nullopt;
        if (!first) text.remove_prefix(1);
        if (!TakePlainString(text, key) || !text.starts_with(':')) return std::nullopt;
        text.remove_prefix(1);
        // A repeated key and a damaged member are left to the parser, which deals with them.
        if (!TakePlainString(text, member) || table.contains(key) || !TryAdd(table, key, Json{member}))
            return std::nullopt;
    }
    return table;
}

/// The next quotation mark from `start` on that is not escaped.
std::size_t NextQuote(std::string_view text, std::size_t start) {
    for (std::size_t i = start; i < text.size(); i += text[i] == '\\' ? 2 : 1)
        if (text[i] == '"') return i;
    return kNowhere;
}

/// Picks the members out of a text that does not parse as a whole. A member spans four quotation marks, so every run of
/// four is tried; that finds the way back in step whatever the damage did to the text before it.
RecordTable Salvage(std::string_view text) {
    std::vector<std::size_t> quotes;
    for (auto quote = NextQuote(text, 0); quote != kNowhere; quote = NextQuote(text, quote + 1))
        quotes.push_back(quote);

    RecordTable table;
    for (std::size_t first = 0; first + 3 < quotes.size(); ++first) {
        const std::string candidate(text.substr(quotes[first], quotes[first + 3] - quotes[first] + 1));
        if (const auto json = Json::Parse('{' + candidate + '}'))
            for (const auto& [key, member] : json->AsMembers()) TryAdd(table, key, member);
    }
    return table;
}

} // namespace

RecordTable::Reading RecordTable::Analysis(std::string_view text) {
    if (text.empty()) return {};
    if (auto plain = ReadPlainRecord(text)) return {std::move(*plain), false};
    const auto json = Json::Parse(text);
    if (!json || !json->Is<Json::Members>()) return {Salvage(text), true};

    Reading reading;
    for (const auto& [key, member] : json->AsMembers())
        if (!TryAdd(reading.table, key, member)) reading.isDamaged = true;
    return reading;
}

std::string RecordTable::GetRecord(const std::string& key, const std::string& defaultValue) const {
    return contains(key) ? at(key).GetString() : defaultValue;
}

std::string RecordTable::GetRecord(const std::string& key, const char* defaultValue) const {
    return GetRecord(key, std::string(defaultValue));
}

int RecordTable::GetRecord(const std::string& key, int defaultValue) const {
    return contains(key) ? at(key).GetInt() : defaultValue;
}

bool RecordTable::GetRecord(const std::string& key, bool defaultValue) const {
    return contains(key) ? at(key).GetBool() : defaultValue;
}

float RecordTable::GetRecord(const std::string& key, float defaultValue) const {
    return contains(key) ? at(key).GetFloat() : defaultValue;
}

} // namespace game

#include "core/persistence/JsonTool.h"

#include "core/persistence/Serializer.h"
#include "engine/base/Strings.h"

#include <boost/describe/enum.hpp>

namespace game::JsonTool {
namespace {

/// A field as files spell it, with its type as a number.
struct StoredField {
    int m_type = 0;
    std::string m_content;
    std::string m_enumType;
};
BOOST_DESCRIBE_STRUCT(StoredField, (), (m_type, m_content, m_enumType))

/// The field as the store writes it, read without a parser: its type a small number, and texts of plain characters
/// that need no unescaping. Nothing for any other text, which the parser reads.
std::optional<SingleField> ReadPlainField(std::string_view text) {
    const auto take = [&](std::string_view expected) {
        if (!text.starts_with(expected)) return false;
        text.remove_prefix(expected.size());
        return true;
    };
    const auto takeText = [&](std::string& into) {
        const auto end = std::ranges::find_if(
            text, [](char byte) { return byte < ' ' || byte > '~' || byte == '\\' || byte == '"'; });
        if (end == text.end() || *end != '"') return false;
        into.assign(text.begin(), end);
        text.remove_prefix(static_cast<std::size_t>(end - text.begin()));
        return true;
    };
    if (!take(R"({"m_type":)")) return std::nullopt;
    // Only what the parser reads the same: no sign, no leading zero, and far from the limits of an int.
    const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    if (digits == 0 || digits > 4 || (digits > 1 && text.front() == '0')) return std::nullopt;
    const int type = engine::Parse<int>(text.substr(0, digits));
    text.remove_prefix(digits);
    SingleField field;
    if (!take(R"(,"m_content":")") || !takeText(field.m_content) || !take(R"(","m_enumType":")") ||
        !takeText(field.m_enumType) || !take(R"("})") || !text.empty())
        return std::nullopt;
    field.m_type = static_cast<FieldType>(type);
    return field;
}

/// As the serializer writes a StoredField, built in place: records write thousands of fields at each save.
void AppendField(std::string& out, const SingleField& field) {
    out += R"({"m_type":)";
    out += std::to_string(static_cast<int>(field.m_type));
    out += R"(,"m_content":)";
    Json::AppendQuoted(out, field.m_content);
    out += R"(,"m_enumType":)";
    Json::AppendQuoted(out, field.m_enumType);
    out += '}';
}

} // namespace

std::string Object2Json(const SingleField& field) {
    std::string text;
    AppendField(text, field);
    return text;
}

SingleField Json2Object(std::string_view text) {
    // Records hold thousands of fields, and nearly all of them are of this form.
    if (auto plain = ReadPlainField(text)) return std::move(*plain);
    auto stored = Deserializer::Deserialize<StoredField>(text);
    SingleField field(std::move(stored.m_content));
    field.m_type = static_cast<FieldType>(stored.m_type);
    field.m_enumType = std::move(stored.m_enumType);
    return field;
}

std::string Dictionary2Json(const FieldMap& fields) {
    std::string text = "{";
    std::string fieldText;
    for (const auto& [key, field] : fields) {
        if (text.size() > 1) text += ',';
        Json::AppendQuoted(text, key);
        text += ':';
        fieldText.clear();
        AppendField(fieldText, field);
        Json::AppendQuoted(text, fieldText);
    }
    return text + '}';
}

FieldMap Json2Dictionary(std::string_view text) {
    FieldMap fields;
    if (const auto json = Json::Parse(text); json && json->Is<Json::Members>())
        for (const auto& [key, member] : json->AsMembers()) fields[key] = Json2Object(member.AsText());
    return fields;
}

std::string List2Json(const std::vector<SingleField>& fields) {
    std::vector<std::string> texts;
    for (const SingleField& field : fields) texts.push_back(Object2Json(field));
    return Serializer::Serialize(texts);
}

std::vector<SingleField> Json2List(std::string_view text) {
    std::vector<SingleField> fields;
    if (const auto json = Json::Parse(text); json && json->Is<Json::Array>())
        for (const Json& item : json->AsArray()) fields.push_back(Json2Object(item.AsText()));
    return fields;
}

} // namespace game::JsonTool

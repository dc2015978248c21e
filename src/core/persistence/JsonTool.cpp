#include "core/persistence/JsonTool.h"

#include "core/persistence/Serializer.h"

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

} // namespace

std::string Object2Json(const SingleField& field) {
    return Serializer::Serialize(StoredField{static_cast<int>(field.m_type), field.m_content, field.m_enumType});
}

SingleField Json2Object(std::string_view text) {
    auto stored = Deserializer::Deserialize<StoredField>(text);
    SingleField field(std::move(stored.m_content));
    field.m_type = static_cast<FieldType>(stored.m_type);
    field.m_enumType = std::move(stored.m_enumType);
    return field;
}

std::string Dictionary2Json(const FieldMap& fields) {
    OrderedMap<std::string, std::string> texts;
    for (const auto& [key, field] : fields) texts[key] = Object2Json(field);
    return Serializer::Serialize(texts);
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

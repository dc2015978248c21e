/*
 * Gives input events their routing key and their JSON form. A class with fields of its own lists
 * them after those of its base, as names with typed pointers, and both Serialize and Deserialize
 * walk that one list. The key is not in it, so a parsed event works out its own on demand.
 */
#include "ui/input/InputEvents.h"

#include "core/TypeName.h"
#include "core/persistence/Serializer.h"

namespace game {
namespace {

using Point = std::vector<float>;

template <class T>
std::string Write(const T* value) {
    return Serializer::Serialize(*value);
}
std::string Write(const Vec2* value) {
    return Serializer::Serialize(Point{value->x, value->y});
}

template <class T>
void Read(const Json& json, T* value) {
    *value = Deserializer::ConvertToType<T>(json);
}
void Read(const Json& json, Vec2* value) {
    // A point travels as a list of two numbers; at() throws on a shorter one, and further numbers
    // are ignored.
    const auto point = Deserializer::ConvertToType<Point>(json);
    *value = {point.at(0), point.at(1)};
}

} // namespace

void IInputEventBase::Reset() {
    m_t = 0;
    m_eventKey.reset();
}

const std::string& IInputEventBase::EventKey() {
    if (!m_eventKey) m_eventKey = GetEventKey();
    return *m_eventKey;
}

std::string IInputEventBase::GetEventKey() const {
    // typeid sees the object's real class here, which gives the same text as the key used by the
    // listener calls that take no key.
    return TypeName(typeid(*this));
}

std::string IInputEventBase::Serialize() {
    Fields fields;
    ListFields(fields);
    std::string members;
    for (const auto& [name, field] : fields)
        serialization::Append(members, Json::Quote(name) + ':' +
                                           std::visit([](const auto* value) { return Write(value); }, field));
    return '{' + members + '}';
}

void IInputEventBase::Deserialize(std::string_view json) {
    const auto object = Json::Parse(json);
    if (!object) throw std::invalid_argument("Malformed JSON: " + std::string(json));
    Fields fields;
    ListFields(fields);
    // A member missing from the JSON leaves its field as it was.
    for (const auto& [name, field] : fields)
        if (const Json* member = object->Find(name)) std::visit([member](auto* value) { Read(*member, value); }, field);
}

void InputUIEventBase::ListFields(Fields& fields) {
    IInputEventBase::ListFields(fields);
    fields.insert(fields.end(),
                  {{"m_name", &m_name}, {"m_compName", &m_compName}, {"m_type", &m_type}, {"m_pram", &m_pram}});
}

void InputUIOnScrollEvent::ListFields(Fields& fields) {
    InputUIEventBase::ListFields(fields);
    fields.emplace_back("m_pos", &m_pos);
}

} // namespace game

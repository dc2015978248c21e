/*
 * Keeps the program-wide registries that find a component class by C++ type or name and an
 * element's components by tag, and passes enabling and destruction on to Lifecycle.
 */
#include "engine/scene/Description.h"
#include "engine/scene/Lifecycle.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::type_index, ComponentType> s_types;
// Points into `s_types`, whose entries keep their addresses when the table grows.
std::map<std::string, const ComponentType*, std::less<>> s_typesByName;
std::map<std::string, std::vector<std::string>, std::less<>> s_elements;

} // namespace

const std::string& Component::ClassName() const {
    return m_type->name;
}

void Component::SetEnabled(bool enabled) {
    // Without an owner the flag is just stored; Lifecycle takes it into account at a later
    // refresh.
    if (std::exchange(m_enabled, enabled) != enabled && m_owner) Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() {
    Lifecycle::Doom(*this);
}

ComponentType& ComponentType::Register(const std::type_info& type, std::string name) {
    ComponentType& entry = s_types[type] = {std::move(name)};
    s_typesByName[entry.name] = &entry;
    return entry;
}

const ComponentType& ComponentType::Of(const std::type_info& type) {
    // An unknown class gets its empty entry here, so a later `Register` fills the same object and
    // earlier pointers stay valid.
    return s_types[type];
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = s_typesByName.find(name);
    return found == s_typesByName.end() ? nullptr : found->second;
}

void RegisterElement(std::string tag, std::vector<std::string> components) {
    s_elements[std::move(tag)] = std::move(components);
}

const std::vector<std::string>* FindElement(std::string_view tag) {
    const auto found = s_elements.find(tag);
    return found == s_elements.end() ? nullptr : &found->second;
}

} // namespace engine

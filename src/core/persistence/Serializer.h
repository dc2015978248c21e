/*
 * Both directions choose a branch at compile time from the shape of the type and call themselves
 * again for its items, so nested lists, maps and structs need no code of their own. Structs are
 * walked through ForEachField. Reading parses the whole text first, then converts the tree and
 * throws at the first value that does not fit. A type can meet several of the concepts, so the
 * order of the branches matters in both functions.
 */
#pragma once

// Writes values as compact JSON and reads them back: numbers, texts, described enumerations (by name), lists, maps (in
// their own order) and structs declared with BOOST_DESCRIBE_STRUCT.

#include "core/NumberText.h"
#include "core/persistence/Json.h"
#include "core/persistence/ParseTool.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <limits>

namespace game {
namespace serialization {

template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
// Strings and maps meet this too, so their branches have to come before the one for lists.
template <class T>
concept List = requires(const T& list) {
    std::begin(list);
};
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

// The visitor gets a descriptor for each public described member, inherited ones included, holding
// its name and its member pointer.
template <class T, class Visit>
void ForEachField(Visit visit) {
    namespace describe = boost::describe;
    boost::mp11::mp_for_each<describe::describe_members<T, describe::mod_public | describe::mod_inherited>>(visit);
}

// A JSON name has to be a text, so the integer key 7 becomes "7" and an enumerator becomes its
// name.
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>)
        return EnumName(key);
    else if constexpr (std::integral<Key>)
        return std::to_string(key);
    else
        return std::string(key);
}

/// Appends an item to a comma-separated text.
inline void Append(std::string& items, const std::string& item) {
    items += items.empty() ? item : ',' + item;
}

template <class Number>
Number Narrow(const Json& json) {
    if constexpr (std::integral<Number>) {
        // The check compares by value whatever the signs, so -1 for an unsigned type or 300 for an
        // 8-bit one throws instead of wrapping.
        if (const auto value = json.AsInteger(); std::in_range<Number>(value)) return static_cast<Number>(value);
    } else {
        const double value = json.AsDouble();
        // A value of 1e39 exceeds the float maximum of about 3.4e38 and throws; NaN fails the
        // comparison and throws as well.
        if (std::abs(value) <= std::numeric_limits<Number>::max()) return static_cast<Number>(value);
    }
    throw std::out_of_range("The JSON number is out of range: " + json.AsText());
}

} // namespace serialization

namespace Serializer {

template <class T>
std::string Serialize(const T& value) {
    using namespace serialization;
    std::string items;
    if constexpr (Optional<T>) {
        return value ? Serialize(*value) : "undefined";
    } else if constexpr (std::is_enum_v<T>) {
        return Json::Quote(EnumName(value));
    } else if constexpr (Text<T>) {
        return Json::Quote(value);
    } else if constexpr (std::same_as<T, bool>) {
        // Has to precede the integral branch, which bool also meets and which would write 1 or 0.
        return value ? "true" : "false";
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return RoundTripText(value);
    } else if constexpr (Map<T>) {
        for (const auto& [key, item] : value) Append(items, Json::Quote(KeyText(key)) + ':' + Serialize(item));
        return '{' + items + '}';
    } else if constexpr (List<T>) {
        for (const auto& item : value) Append(items, Serialize(item));
        return '[' + items + ']';
    } else {
        ForEachField<T>([&](auto field) {
            const auto& member = value.*field.pointer;
            // An empty optional member is left out together with its name; the return ends only
            // this visit, and the next member follows.
            if constexpr (Optional<std::remove_cvref_t<decltype(member)>>)
                if (!member) return;
            Append(items, Json::Quote(field.name) + ':' + Serialize(member));
        });
        return '{' + items + '}';
    }
}

} // namespace Serializer

namespace Deserializer {

/// Throws for a value of the wrong shape, an unknown enumerator or a number out of range.
template <class T>
T ConvertToType(const Json& json) {
    using namespace serialization;
    // Struct members that the JSON lacks keep the defaults set here.
    T result{};
    if constexpr (Optional<T>) {
        if (!json.Is<std::monostate>()) result = ConvertToType<typename T::value_type>(json);
    } else if constexpr (std::is_enum_v<T>) {
        result = ParseTool::String2Enum<T>(json.AsText());
    } else if constexpr (Text<T>) {
        result = json.AsText();
    } else if constexpr (std::same_as<T, bool>) {
        result = json.AsBool();
    } else if constexpr (std::is_arithmetic_v<T>) {
        result = Narrow<T>(json);
    } else if constexpr (Map<T>) {
        for (const auto& [key, item] : json.AsMembers())
            result[ConvertToType<typename T::key_type>({key})] = ConvertToType<typename T::mapped_type>(item);
    } else if constexpr (List<T>) {
        // Needs push_back, so a std::array can be written but not read.
        for (const Json& item : json.AsArray()) result.push_back(ConvertToType<typename T::value_type>(item));
    } else {
        // Names without a matching field are passed over, so the text may hold more than the
        // struct declares.
        for (const auto& member : json.AsMembers())
            ForEachField<T>([&](auto field) {
                auto& target = result.*field.pointer;
                if (member.first == field.name)
                    target = ConvertToType<std::remove_cvref_t<decltype(target)>>(member.second);
            });
    }
    return result;
}

template <class T>
T Deserialize(std::string_view text) {
    const auto json = Json::Parse(text);
    // This error and the one for a number out of range are both kinds of std::logic_error, so one
    // handler can cover them.
    if (!json) throw std::invalid_argument("Malformed JSON: " + std::string(text));
    return ConvertToType<T>(*json);
}

} // namespace Deserializer
} // namespace game

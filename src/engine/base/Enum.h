#pragma once

// Names of enumerators, for enumerations declared with BOOST_DEFINE_ENUM_CLASS or BOOST_DESCRIBE_ENUM.

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

template <class E>
struct Enumerator {
    E value;
    std::string_view name;
};

/// Every enumerator with its name, in the order declared.
template <class E>
inline constexpr auto kEnumerators = []<template <class...> class List, class... D>(List<D...>) {
    return std::array{Enumerator<E>{D::value, D::name}...};
}(boost::describe::describe_enumerators<E>{});

/// A value without a name reads as its number.
template <class E>
std::string EnumName(E value) {
    for (const auto& entry : kEnumerators<E>)
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : kEnumerators<E>)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

} // namespace engine

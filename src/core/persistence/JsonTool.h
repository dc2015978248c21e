#pragma once

// The text of record and configuration files: a JSON object from each key to a string, which holds that key's field as
// JSON again.

#include "core/OrderedMap.h"
#include "core/persistence/SingleField.h"

namespace game {

using FieldMap = OrderedMap<std::string, SingleField>;

namespace JsonTool {

std::string Object2Json(const SingleField& field);
/// Unknown members are ignored and missing ones keep their defaults. Throws for a text that is no JSON object.
SingleField Json2Object(std::string_view text);

std::string Dictionary2Json(const FieldMap& fields);
/// A text that is no JSON object gives an empty map; a member that is no field throws.
FieldMap Json2Dictionary(std::string_view text);

std::string List2Json(const std::vector<SingleField>& fields);
std::vector<SingleField> Json2List(std::string_view text);

} // namespace JsonTool
} // namespace game

#pragma once

// One value of a record or configuration file: a type number and the value as text. Reads never look at the type; each
// parses the text as what the caller asks for.

#include "core/NumberText.h"
#include "core/persistence/ParseTool.h"

#include <boost/describe/enum.hpp>

namespace game {

/// Files store the numbers, so the order is fixed.
BOOST_DEFINE_ENUM_CLASS(FieldType, String, Bool, Int, Float, Vector2, Vector3, Color, Enum, StringArray, IntArray,
                        FloatArray, BoolArray, Vector2Array, Vector3Array)

struct SingleField {
    SingleField() = default;
    explicit SingleField(std::string value) : m_content(std::move(value)) {}
    explicit SingleField(const char* value) : m_content(value) {}
    explicit SingleField(int value) : m_type(FieldType::Int), m_content(std::to_string(value)) {}
    explicit SingleField(bool value) : m_type(FieldType::Bool), m_content(value ? "True" : "False") {}
    explicit SingleField(float value) : m_type(FieldType::Float), m_content(FloatText(value)) {}

    const std::string& GetString() const { return m_content; }
    int GetInt() const { return ParseTool::String2Int(m_content); }
    bool GetBool() const { return ParseTool::String2Bool(m_content); }
    float GetFloat() const { return ParseTool::String2Float(m_content); }
    std::vector<std::string> GetStringArray() const { return ParseTool::String2StringArray(m_content); }
    template <class E>
    E GetEnum() const {
        return ParseTool::String2Enum<E>(m_content);
    }
    Vec2 GetVector2() const { return ParseTool::String2Vector2(m_content); }
    Vec3 GetVector3() const { return ParseTool::String2Vector3(m_content); }
    Color GetColor() const { return ParseTool::String2Color(m_content); }

    FieldType m_type = FieldType::String;
    std::string m_content;
    std::string m_enumType;
};

} // namespace game

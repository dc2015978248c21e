#pragma once

// The content of one record file: its keys, in the order they were first saved, each with a field.

#include "core/persistence/JsonTool.h"

namespace game {

class RecordTable : public FieldMap {
public:
    struct Reading;

    /// Never fails: of a damaged text it keeps every member that can still be read.
    static Reading Analysis(std::string_view text);
    std::string Serialize() const { return JsonTool::Dictionary2Json(*this); }

    template <class T>
    void SetRecord(const std::string& key, const T& value) {
        (*this)[key] = SingleField(value);
    }

    std::string GetRecord(const std::string& key, const std::string& defaultValue) const;
    std::string GetRecord(const std::string& key, const char* defaultValue) const;
    int GetRecord(const std::string& key, int defaultValue) const;
    bool GetRecord(const std::string& key, bool defaultValue) const;
    float GetRecord(const std::string& key, float defaultValue) const;
};

struct RecordTable::Reading {
    RecordTable table;
    bool isDamaged = false;
};

} // namespace game

#include "core/persistence/RecordManager.h"

#include "core/persistence/FileTool.h"
#include "core/persistence/PathTool.h"
#include "core/persistence/RecordTable.h"
#include "core/resources/ResourceIOTool.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>
#include <map>

namespace game::RecordManager {
namespace {

struct CachedRecord {
    std::shared_ptr<RecordTable> table = std::make_shared<RecordTable>();
    /// Until the file has been read, the table holds only the changes made meanwhile.
    bool isRead = false;
    bool isUnwritten = false;
    bool isReadFailureReported = false;
    /// The bytes of a damaged file, until they have been copied aside.
    std::optional<std::string> damagedText;
};

std::map<std::string, CachedRecord> s_RecordCache;
bool s_stopped = false;

/// Goes past the log, which is off in a release: a player should be able to learn why progress is not kept.
void Report(const std::string& recordName, std::string_view problem) {
    std::fputs(fmt::format("Record \"{}\" {}\n", recordName, problem).c_str(), stderr);
}

std::string FilePath(const std::string& recordName) {
    return PathTool::GetAbsolutePath(ResLoadLocation::Persistent,
                                     PathTool::GetRelativelyPath(c_directoryName, recordName, c_expandName));
}

CachedRecord& Entry(const std::string& recordName) {
    if (recordName.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        throw std::invalid_argument("Not a record name: " + Json::Quote(recordName));
    return s_RecordCache[recordName];
}

/// Copies a damaged file aside, sparing the copies of earlier damage.
void KeepDamagedText(const std::string& recordName, CachedRecord& record) {
    if (!record.damagedText) return;
    const std::string path = Files::KeepAside(FilePath(recordName), *record.damagedText);
    record.damagedText.reset();
    Report(recordName, "is damaged; a copy is kept as " + path);
}

/// Reads the file and lays the waiting changes over it. Throws when the file is there but cannot be read.
void ReadFile(const std::string& recordName, CachedRecord& record) {
    const std::string text = Files::Read(FilePath(recordName)).value_or("");
    auto [table, isDamaged] = RecordTable::Analysis(ResourceIOTool::WithoutByteOrderMark(text));
    for (const auto& [key, field] : *record.table) table[key] = field;
    *record.table = std::move(table);
    record.isRead = true;
    if (isDamaged) record.damagedText = text;
}

/// Returns the cause of a failure. A record that reached the disk leaves the cache, so the next read sees the file.
std::optional<std::string> WriteFile(const std::string& recordName) {
    CachedRecord& record = s_RecordCache.at(recordName);
    try {
        if (!record.isRead) ReadFile(recordName, record);
        KeepDamagedText(recordName, record);
        Files::Write(FilePath(recordName), record.table->Serialize());
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    s_RecordCache.erase(recordName);
    return std::nullopt;
}

bool WriteOrReport(const std::string& recordName) {
    const auto failure = WriteFile(recordName);
    if (failure) Report(recordName, "could not be saved: " + *failure);
    return !failure;
}

std::vector<std::string> UnwrittenNames() {
    std::vector<std::string> names;
    for (const auto& [name, record] : s_RecordCache)
        if (record.isUnwritten) names.push_back(name);
    return names;
}

/// A plain read of a field that the store itself wrote as another plain type is the caller's mistake and throws. Any
/// other text that does not read (a changed byte in a number, a number stored as text) can only come from damage.
template <class T>
T GetPlainField(const std::string& recordName, const std::string& key, T defaultValue) {
    const auto table = GetData(recordName);
    try {
        return table->GetRecord(key, defaultValue);
    } catch (const std::logic_error&) {
        const FieldType type = table->at(key).m_type;
        if (type == FieldType::Bool || type == FieldType::Int || type == FieldType::Float) throw;
        KeepUnreadable(recordName, key);
        return defaultValue;
    }
}

template <class T>
bool SaveField(const std::string& recordName, const std::string& key, const T& value) {
    const auto table = GetData(recordName);
    table->SetRecord(key, value);
    return SaveData(recordName, *table);
}

} // namespace

std::shared_ptr<RecordTable> GetData(const std::string& recordName) {
    CachedRecord& record = Entry(recordName);
    if (record.isRead) return record.table;
    try {
        ReadFile(recordName, record);
        KeepDamagedText(recordName, record);
    } catch (const std::runtime_error& error) {
        if (!std::exchange(record.isReadFailureReported, true))
            Report(recordName, fmt::format("could not be loaded: {}", error.what()));
    }
    return record.table;
}

bool SaveData(const std::string& recordName, const RecordTable& data) {
    if (s_stopped) return false;
    CachedRecord& record = Entry(recordName);
    *record.table = data;
    record.isUnwritten = true;
    const bool isWritten = WriteOrReport(recordName);
    for (const std::string& other : UnwrittenNames())
        if (other != recordName) WriteFile(other);
    return isWritten;
}

bool SaveUnwritten() {
    for (const std::string& name : UnwrittenNames()) WriteOrReport(name);
    return UnwrittenNames().empty();
}

void KeepUnreadable(const std::string& recordName, const std::string& key) {
    CachedRecord& record = Entry(recordName);
    try {
        record.damagedText = Files::Read(FilePath(recordName));
        KeepDamagedText(recordName, record);
    } catch (const std::runtime_error& error) {
        Report(recordName, fmt::format("is damaged and cannot be copied aside: {}", error.what()));
    }
    // As any damaged member of a file, it goes from the table: reads give their defaults and saves leave it out.
    record.table->erase(key);
    Report(recordName, fmt::format("holds an unreadable \"{}\"; it reads as its default", key));
}

std::optional<std::string> FindRecord(const std::string& recordName, const std::string& key) {
    const auto table = GetData(recordName);
    if (!table->contains(key)) return std::nullopt;
    return table->at(key).GetString();
}

std::string GetStringRecord(const std::string& recordName, const std::string& key, const std::string& defaultValue) {
    return GetData(recordName)->GetRecord(key, defaultValue);
}

int GetIntRecord(const std::string& recordName, const std::string& key, int defaultValue) {
    return GetPlainField(recordName, key, defaultValue);
}

bool GetBoolRecord(const std::string& recordName, const std::string& key, bool defaultValue) {
    return GetPlainField(recordName, key, defaultValue);
}

float GetFloatRecord(const std::string& recordName, const std::string& key, float defaultValue) {
    return GetPlainField(recordName, key, defaultValue);
}

bool SaveRecord(const std::string& recordName, const std::string& key, const std::string& value) {
    return SaveField(recordName, key, value);
}

bool SaveRecord(const std::string& recordName, const std::string& key, int value) {
    return SaveField(recordName, key, value);
}

bool SaveRecord(const std::string& recordName, const std::string& key, bool value) {
    return SaveField(recordName, key, value);
}

bool SaveRecord(const std::string& recordName, const std::string& key, float value) {
    return SaveField(recordName, key, value);
}

void CleanCache() {
    std::erase_if(s_RecordCache, [](const auto& entry) { return !entry.second.isUnwritten; });
}

void StopSaving() {
    s_stopped = true;
    s_RecordCache.clear();
}

void CleanAllRecord() {
    FileTool::DeleteDirectory(PathTool::GetAbsolutePath(ResLoadLocation::Persistent, c_directoryName));
    s_RecordCache.clear();
}

} // namespace game::RecordManager

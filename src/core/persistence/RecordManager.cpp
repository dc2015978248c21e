#include "core/persistence/RecordManager.h"

#include "core/persistence/FileTool.h"
#include "core/persistence/PathTool.h"
#include "core/persistence/RecordJournal.h"
#include "core/persistence/RecordTable.h"
#include "core/resources/ResourceIOTool.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <set>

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
    /// The new text of the file, made once for all the tries to write it: a change that waits for a disk with room
    /// is tried again every frame.
    std::optional<std::string> unwrittenText;
    /// The file as read has a copy aside already, so further damage found in it needs none.
    bool isKeptAside = false;
};

std::map<std::string, CachedRecord> s_RecordCache;
bool s_stopped = false;
int s_batchDepth = 0;
/// A journal is on disk whose batch has not wholly landed.
bool s_journalPending = false;
/// The batch writes the settings file too.
bool s_withPreferences = false;
/// The journal's name for the settings file: no record can be called so.
constexpr const char* kPreferencesEntry = "/Preferences";
/// The data folder whose journal has been dealt with.
std::optional<std::string> s_recoveredFolder;
/// The problems of saving said so far, by record: a save that cannot land is tried again at every frame's end.
std::set<std::pair<std::string, std::string>> s_reported;

/// Goes past the log, which is off in a release: a player should be able to learn why progress is not kept.
void Report(const std::string& recordName, std::string_view problem) {
    std::fputs(fmt::format("Record \"{}\" {}\n", recordName, problem).c_str(), stderr);
}

/// Says each problem of a record once, until the record lands again.
void ReportOnce(const std::string& recordName, const std::string& problem) {
    if (s_reported.emplace(recordName, problem).second) Report(recordName, problem);
}

void ReportUnsaved(const std::string& recordName, const std::runtime_error& error) {
    ReportOnce(recordName, "could not be saved: " + std::string(error.what()));
}

void ForgetReports(const std::string& recordName) {
    std::erase_if(s_reported, [&recordName](const auto& reported) { return reported.first == recordName; });
}

std::string FilePath(const std::string& recordName) {
    return PathTool::GetAbsolutePath(ResLoadLocation::Persistent,
                                     PathTool::GetRelativelyPath(c_directoryName, recordName, c_expandName));
}

std::string JournalPath() {
    return PathTool::GetAbsolutePath(ResLoadLocation::Persistent, fmt::format("{}/Batch.journal", c_directoryName));
}

void EnsureRecovered() {
    if (s_recoveredFolder != PathTool::GetPath(ResLoadLocation::Persistent)) Recover();
}

/// A name that keeps its file inside the folder of records.
bool IsRecordName(std::string_view name) {
    return name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

CachedRecord& Entry(const std::string& recordName) {
    EnsureRecovered();
    if (!IsRecordName(recordName)) throw std::invalid_argument("Not a record name: " + Json::Quote(recordName));
    return s_RecordCache[recordName];
}

/// Copies a damaged file aside, sparing the copies of earlier damage.
void KeepDamagedText(const std::string& recordName, CachedRecord& record) {
    if (!record.damagedText) return;
    const std::string path = Files::KeepAside(FilePath(recordName), *record.damagedText);
    record.damagedText.reset();
    record.isKeptAside = true;
    Report(recordName, "is damaged; a copy is kept as " + path);
}

/// Copies the file as it stands on disk aside, for damage that only a reader can tell.
CachedRecord& KeepDamagedFile(const std::string& recordName) {
    CachedRecord& record = Entry(recordName);
    if (record.isKeptAside) return record;
    try {
        record.damagedText = Files::Read(FilePath(recordName));
        KeepDamagedText(recordName, record);
    } catch (const std::runtime_error& error) {
        Report(recordName, fmt::format("is damaged and cannot be copied aside: {}", error.what()));
    }
    return record;
}

/// Reads the file and lays the waiting changes over it. Throws when the file is there but cannot be read.
void ReadFile(const std::string& recordName, CachedRecord& record) {
    const auto reportMoved = [&recordName](std::string_view cause, const std::string& aside) {
        Report(recordName, fmt::format("is damaged ({}); it is moved aside as {}", cause, aside));
    };
    const std::string text = Files::ReadOrMoveAside(FilePath(recordName), reportMoved).value_or("");
    auto [table, isDamaged] = RecordTable::Analysis(ResourceIOTool::WithoutByteOrderMark(text));
    for (const auto& [key, field] : *record.table) table[key] = field;
    *record.table = std::move(table);
    record.unwrittenText.reset();
    record.isRead = true;
    if (isDamaged) record.damagedText = text;
}

std::vector<std::string> UnwrittenNames() {
    std::vector<std::string> names;
    for (const auto& [name, record] : s_RecordCache)
        if (record.isUnwritten) names.push_back(name);
    return names;
}

/// A plain field whose text does not read as what the caller asks for (a changed byte in a number, a number stored as
/// text, a flag or a fraction where a count belongs) can only come from damage or an edited file: a read that threw
/// would fail every frame, so it gives the default.
template <class T>
T GetPlainField(const std::string& recordName, const std::string& key, T defaultValue) {
    const auto table = GetData(recordName);
    try {
        return table->GetRecord(key, defaultValue);
    } catch (const std::logic_error&) {
        KeepUnreadable(recordName, key);
        return defaultValue;
    }
}

/// The new file text of every waiting change whose file can be read. One that cannot stays waiting: its file is never
/// overwritten.
std::vector<RecordJournal::Entry> PendingEntries() {
    std::vector<RecordJournal::Entry> entries;
    for (const std::string& name : UnwrittenNames()) {
        CachedRecord& record = s_RecordCache.at(name);
        try {
            if (!record.isRead) ReadFile(name, record);
            KeepDamagedText(name, record);
        } catch (const std::runtime_error& error) {
            ReportUnsaved(name, error);
            continue;
        }
        if (!record.unwrittenText) record.unwrittenText = record.table->Serialize();
        entries.push_back({name, *record.unwrittenText});
    }
    if (std::exchange(s_withPreferences, false))
        if (const auto unflushed = Preferences::PeekUnflushed())
            entries.push_back({kPreferencesEntry, unflushed->text});
    return entries;
}

std::string PreferencesPath() {
    return PathTool::GetAbsolutePath(ResLoadLocation::Persistent, "Preferences.json");
}

/// Replaces the files of the entries, and then drops the journal once nothing of its batch is left to write. A record
/// that reached the disk leaves the cache, so the next read sees the file. Under a journal, the folders are synced once
/// after the last rename; the journal's removal needs no sync, since a journal that comes back only lands the same
/// batch again, and the next synced change of the folder makes the removal last too.
void Land(const std::vector<RecordJournal::Entry>& entries) {
    const bool journaled = s_journalPending;
    std::set<std::string> folders;
    for (const auto& [name, text] : entries) {
        const std::string path = name == kPreferencesEntry ? PreferencesPath() : FilePath(name);
        try {
            Files::Write(path, text, !journaled);
            folders.insert(path);
            ForgetReports(name);
            if (name == kPreferencesEntry)
                Preferences::MarkFlushed();
            else
                s_RecordCache.erase(name);
        } catch (const std::runtime_error& error) {
            ReportUnsaved(name, error);
        }
    }
    if (!journaled) return;
    try {
        // One file of each folder stands for it.
        std::set<std::string> synced;
        for (const std::string& path : folders)
            if (synced.insert(path.substr(0, path.rfind('/'))).second) Files::SyncFolderOf(path);
        if (!UnwrittenNames().empty()) return;
        Files::RemoveFile(JournalPath());
        s_journalPending = false;
        ForgetReports("journal");
    } catch (const std::runtime_error& error) {
        ReportOnce("journal", fmt::format("could not be finished: {}", error.what()));
    }
}

/// Writes every waiting change as one batch: through the journal when it touches two files or more, or when an earlier
/// journal still waits; a single file's rename is all or nothing already.
void Commit() {
    const std::vector<RecordJournal::Entry> entries = PendingEntries();
    if (entries.empty()) return;
    if (entries.size() > 1 || s_journalPending) {
        try {
            Files::Write(JournalPath(), RecordJournal::Encode(entries));
            s_journalPending = true;
        } catch (const std::runtime_error& error) {
            for (const auto& entry : entries) ReportUnsaved(entry.recordName, error);
            return;
        }
    }
    Land(entries);
}

bool IsWaiting(const std::string& recordName) {
    const auto found = s_RecordCache.find(recordName);
    return found != s_RecordCache.end() && found->second.isUnwritten;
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
    record.unwrittenText.reset();
    record.isUnwritten = true;
    if (s_batchDepth > 0) return true;
    Commit();
    return !IsWaiting(recordName);
}

bool SaveUnwritten() {
    if (s_batchDepth == 0) Commit();
    return UnwrittenNames().empty();
}

void SavePreferencesWithBatch() {
    s_withPreferences = true;
    if (s_batchDepth == 0) Commit();
}

void BeginBatch() {
    ++s_batchDepth;
}

bool EndBatch() {
    if (s_batchDepth > 0 && --s_batchDepth > 0) return true;
    if (s_stopped) return false;
    Commit();
    return UnwrittenNames().empty();
}

void Recover() {
    s_recoveredFolder = PathTool::GetPath(ResLoadLocation::Persistent);
    const std::string path = JournalPath();
    std::optional<std::string> text;
    try {
        // Whatever lies in the journal's place holds no batch, and would fail every batch's save while it stays.
        text = Files::ReadOrMoveAside(path, [](std::string_view cause, const std::string& aside) {
            Report("journal",
                   fmt::format("is damaged ({}); it is moved aside as {}, and saving goes on", cause, aside));
        });
    } catch (const std::runtime_error& error) {
        Report("journal", fmt::format("could not be read: {}", error.what()));
        return;
    }
    if (!text) return;
    const auto entries = RecordJournal::Decode(*text);
    s_journalPending = true;
    if (!entries) {
        // A journal that is not whole was never acted on: the files still hold the batch before it.
        Report("journal", "is torn or damaged; the action it held is dropped");
        Land({});
        return;
    }
    // Its checksum shows damage, not forgery: a name that would lead a file out of the folder makes it damage too.
    const auto forged = std::ranges::find_if(*entries, [](const RecordJournal::Entry& entry) {
        return entry.recordName != kPreferencesEntry && !IsRecordName(entry.recordName);
    });
    if (forged != entries->end()) {
        std::string kept;
        try {
            kept = ", and a copy is kept as " + Files::KeepAside(path, *text);
        } catch (const std::runtime_error& error) {
            kept = fmt::format(", and it cannot be copied aside: {}", error.what());
        }
        Report("journal", fmt::format("names {}, which is no record; the action it held is dropped{}",
                                      Json::Quote(forged->recordName), kept));
        Land({});
        return;
    }
    // Until each file is replaced, reads see the journal's text, as they would have without the end of the process.
    for (const auto& [name, content] : *entries) {
        if (name == kPreferencesEntry) {
            Preferences::Reload();
            continue;
        }
        CachedRecord& record = s_RecordCache[name];
        record.table = std::make_shared<RecordTable>(RecordTable::Analysis(content).table);
        record.unwrittenText.reset();
        record.isRead = true;
        record.isUnwritten = true;
    }
    Land(*entries);
}

void KeepUnreadable(const std::string& recordName, const std::string& key) {
    // As any damaged member of a file, it goes from the table: reads give their defaults and saves leave it out.
    CachedRecord& record = KeepDamagedFile(recordName);
    record.table->erase(key);
    record.unwrittenText.reset();
    Report(recordName, fmt::format("holds an unreadable \"{}\"; it reads as its default", key));
}

void KeepOutOfRange(const std::string& recordName, const std::string& key, std::optional<int> replacement) {
    CachedRecord& record = KeepDamagedFile(recordName);
    record.unwrittenText.reset();
    const std::string stored = record.table->GetRecord(key, std::string());
    if (replacement) {
        // Only in memory: the file keeps its bytes until the record is saved for another reason.
        record.table->SetRecord(key, *replacement);
        Report(recordName,
               fmt::format("holds \"{}\" = {}, which the game never saves; it reads as {}", key, stored, *replacement));
    } else {
        record.table->erase(key);
        Report(recordName,
               fmt::format("holds \"{}\" = {}, which the game never saves; it reads as its default", key, stored));
    }
}

int GetIntRecord(const std::string& recordName, const std::string& key, int defaultValue, IntRange range) {
    const int value = GetIntRecord(recordName, key, defaultValue);
    if (range.Holds(value) || !GetData(recordName)->contains(key)) return value;
    const int nearest = std::clamp(value, range.least, range.most);
    KeepOutOfRange(recordName, key, range.nearest ? std::optional(nearest) : std::nullopt);
    return range.nearest ? nearest : defaultValue;
}

int GetCount(const std::string& recordName, const std::string& key) {
    return GetIntRecord(recordName, key, 0, {.least = 0});
}

bool AddToCount(const std::string& recordName, const std::string& key, int amount) {
    const auto sum = std::int64_t{GetCount(recordName, key)} + amount;
    return SaveRecord(recordName, key,
                      static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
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
    s_journalPending = false;
}

} // namespace game::RecordManager

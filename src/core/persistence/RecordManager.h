#pragma once

// The store of all game state. A record is a named set of keys in a JSON file of its own, and every save replaces that
// file whole before it returns. A read gives the caller's default when the key is absent. A record name that holds "/"
// or a zero byte throws; a value that cannot be read as the caller's type, plain or structured, can only come from
// damage, so the file is copied aside and the caller gets its default.
//
// Nothing is lost to a failing disk: changes that cannot be written wait in memory for the next save, a file that
// cannot be read is never overwritten, and a damaged one is copied aside before what can be read of it is used.
//
// The saves of one action land together or not at all. Inside a batch (the game opens one around every frame and
// every pause, focus and quit delivery) a save only changes the cache; the batch's end writes every waiting change
// through the journal (RecordJournal.h). A save outside any batch is a batch of its own.

#include "core/persistence/Serializer.h"

#include <limits>
#include <memory>

namespace game {

class RecordTable;

namespace RecordManager {

inline constexpr const char* c_directoryName = "Record";
inline constexpr const char* c_expandName = "json";

/// The stored text of the key, whatever its type; nothing when the key is absent.
std::optional<std::string> FindRecord(const std::string& recordName, const std::string& key);

std::string GetStringRecord(const std::string& recordName, const std::string& key, const std::string& defaultValue);
int GetIntRecord(const std::string& recordName, const std::string& key, int defaultValue);
bool GetBoolRecord(const std::string& recordName, const std::string& key, bool defaultValue);
float GetFloatRecord(const std::string& recordName, const std::string& key, float defaultValue);

/// Copies the record's file aside, as for any damage, after the text of the key could not be read.
void KeepUnreadable(const std::string& recordName, const std::string& key);

/// The values that a stored int can take. A value outside them was never saved by the game, so it is damage, as
/// unreadable text is: the file is copied aside and the key reads as the caller's default, or with `nearest` as the
/// nearer end, until the next save of it.
struct IntRange {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
    bool nearest = false;

    bool Holds(int value) const { return value >= least && value <= most; }
};

int GetIntRecord(const std::string& recordName, const std::string& key, int defaultValue, IntRange range);

/// A count of things done, such as the day's matches: absent it is 0, below 0 it is damage and reads as 0, and it
/// stops at the top of the range.
int GetCount(const std::string& recordName, const std::string& key);
bool AddToCount(const std::string& recordName, const std::string& key, int amount = 1);
/// Copies the record's file aside after the key was found to hold a value that the game never saves, and reads it as
/// `replacement` from now on, or as the caller's default without one.
void KeepOutOfRange(const std::string& recordName, const std::string& key, std::optional<int> replacement = {});

template <class T>
T GetTRecord(const std::string& recordName, const std::string& key, T defaultValue) {
    const auto text = FindRecord(recordName, key);
    if (!text) return defaultValue;
    try {
        return Deserializer::Deserialize<T>(*text);
    } catch (const std::exception&) {
        KeepUnreadable(recordName, key);
        return defaultValue;
    }
}

/// Each save returns whether the record has reached the disk; inside a batch it returns true, and the batch's end
/// reports.
bool SaveRecord(const std::string& recordName, const std::string& key, const std::string& value);
bool SaveRecord(const std::string& recordName, const std::string& key, int value);
bool SaveRecord(const std::string& recordName, const std::string& key, bool value);
bool SaveRecord(const std::string& recordName, const std::string& key, float value);

/// Any other value (a double, a 64-bit integer, an enumerator, a map) is stored as its JSON text.
template <class T>
bool SaveRecord(const std::string& recordName, const std::string& key, const T& value) {
    if constexpr (serialization::Text<T>)
        return SaveRecord(recordName, key, std::string(value));
    else
        return SaveRecord(recordName, key, Serializer::Serialize(value));
}

std::shared_ptr<RecordTable> GetData(const std::string& recordName);
bool SaveData(const std::string& recordName, const RecordTable& data);
/// Tries again to write every change that still waits in memory, and returns whether none is left.
bool SaveUnwritten();

/// Batches nest; the end of the outermost one writes what its saves changed, and returns whether all of it landed.
void BeginBatch();
bool EndBatch();

/// One batch for the life of a scope.
class Batch {
public:
    Batch() { BeginBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() { EndBatch(); }
};

/// Makes the current batch (or, outside one, a batch now) write the small settings file too, for an action that keeps
/// part of its state there.
void SavePreferencesWithBatch();

/// Finishes, or drops, the batch that a process ended during. Every access does this on its first use of a data
/// folder; the start-up calls it before anything else reads a record.
void Recover();

/// Forgets the records read so far; unwritten changes stay.
void CleanCache();
/// Deletes every record, unwritten changes too.
void CleanAllRecord();
/// Forgets every record read or changed so far and drops every later save, so that a process about to end writes
/// nothing over what is on disk.
void StopSaving();

} // namespace RecordManager
} // namespace game

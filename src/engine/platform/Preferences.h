#pragma once

// Small key-value settings, kept in one file of the data folder. Changes reach the file at `Flush` and when the game
// pauses or quits. A key that is missing, or that holds another type, reads as the fallback. Changes that cannot be
// written are reported on standard error and wait for the next `Flush`; a damaged file is copied aside before it is
// replaced.

#include <optional>
#include <string>

namespace engine::Preferences {

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void Remove(const std::string& key);
void Clear();

void Flush();

/// What `Flush` would write, and where; nothing when it would write nothing. For a caller that writes the file together
/// with others and then calls `MarkFlushed`.
struct Unflushed {
    std::string path;
    std::string text;
};
std::optional<Unflushed> PeekUnflushed();
void MarkFlushed();
/// Reads the file again at the next access, after someone else has replaced it.
void Reload();
/// Makes every later `Flush`, also those of pausing and quitting, write nothing until the process ends.
void StopSaving();

} // namespace engine::Preferences

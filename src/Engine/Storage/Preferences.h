// Small values by key, kept in the data folder. Changes stay in memory until Save.
#pragma once

#include <string>

namespace Preferences {

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);

// A key that is missing or holds the other type gives the fallback.
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);

// Replaces the file whole. Throws std::runtime_error with the reason, and leaves the earlier file, when it cannot.
void Save();

}  // namespace Preferences

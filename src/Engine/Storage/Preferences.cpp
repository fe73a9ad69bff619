/*
 * Keeps every preference in one shared EntryFile, each value stored beside a type name. A getter
 * asks for the same type name that its setter writes, so the two must be changed together.
 */
#include "Engine/Storage/Preferences.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/Application.h"
#include "Engine/Storage/EntryFile.h"

namespace {

constexpr std::string_view c_Int = "int";
constexpr std::string_view c_String = "string";

// An entry of another type is not ours to judge.
bool IsSound(std::string_view /*key*/, std::string_view type, const Json& value) {
    // An integer beyond int's range, such as 2147483648, is unsound, and so is 3.0, which is
    // parsed as a float.
    if (type == c_Int) return IsIntIn(value);
    if (type == c_String) return value.is_string();
    // A type unknown here passes whatever its value, as long as it has a name.
    return !type.empty();
}

struct Store {
    EntryFile file{Application::DataFolder() / "Preferences.json", IsSound};
};

EntryFile& File() { return Runtime::System<Store>().file; }

}  // namespace

namespace Preferences {

bool HasKey(const std::string& key) { return File().Has(key); }

void DeleteKey(const std::string& key) { File().Remove(key); }

int GetInt(const std::string& key, int fallback) {
    const Json* value = File().Find(key, c_Int);
    return value ? value->get<int>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const Json* value = File().Find(key, c_String);
    return value ? value->get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) { File().Set(key, c_Int, value); }

void SetString(const std::string& key, const std::string& value) { File().Set(key, c_String, value); }

void Save() { File().Save(); }

}  // namespace Preferences

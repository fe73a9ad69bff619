/*
 * Reads two keys both as a number and as text, so that a stored value also meets the getter of the
 * other type.
 */
#include "Engine/Storage/Preferences.h"
#include "Fuzz.h"

void Try(std::string_view input) {
    TryStored(input, "Preferences.json", [] {
        std::vector<std::pair<int, std::string>> values;
        for (const char* key : {"count", "name"})
            values.emplace_back(Preferences::GetInt(key), Preferences::GetString(key));
        Preferences::Save();
        return values;
    });
}

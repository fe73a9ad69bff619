/*
 * Maps the fields of the save data to typed entries of a file and back, and turns down values that
 * cannot occur. The table Raw::c_Fields drives both Read and Write, and VisitField turns a row of
 * it into a reference to the real member. The type of that member then picks the overload of
 * TypeName, Encode and Decode, so a field of a new type needs a match in all three. OpenFile hands
 * IsSound to the EntryFile as its check, which decodes by the same rules as Read.
 */
#include "Game/Core/Data/SaveFormat.h"

namespace Velmora::Core::SaveFormat {
namespace {

namespace Raw = Data::Editable::Raw;
using Actions = Data::PlayerActionsData;
using PowerUps = std::vector<PowerUpData>;

// These names are stored with the values and compared on reading, so an entry saved under a
// changed name no longer counts as sound.
std::string_view TypeName(int) { return "int"; }
std::string_view TypeName(float) { return "float"; }
std::string_view TypeName(const std::string&) { return "string"; }
std::string_view TypeName(const SettingsData&) { return "SettingsData"; }
std::string_view TypeName(const Actions&) { return "PlayerActionsData"; }
std::string_view TypeName(const PowerUps&) { return "PowerUpData[]"; }

// The strings are the keys in the file. A member that is left out here is neither saved nor
// loaded.
void ForEachMember(SettingsData& settings, auto visit) {
    visit("hapticsEnabled", settings.hapticsEnabled);
    visit("soundEnabled", settings.soundEnabled);
    visit("musicEnabled", settings.musicEnabled);
}

void ForEachMember(Actions& actions, auto visit) {
    visit("interstitialShownAmount", actions.interstitialShownAmount);
    visit("rvShownAmount", actions.rvShownAmount);
    visit("lastLaunchTime", actions.lastLaunchTime);
    visit("boostersUsed", actions.boostersUsed);
    visit("extraSlotsUsed", actions.extraSlotsUsed);
    visit("extraBoxUsed", actions.extraBoxUsed);
    visit("pickerUsed", actions.pickerUsed);
    visit("coinsSpent", actions.coinsSpent);
    visit("lastLevelCumulativePlaytime", actions.lastLevelCumulativePlaytime);
}

template <class T>
concept Record = std::same_as<T, SettingsData> || std::same_as<T, Actions>;

Json Encode(const auto& plain) { return plain; }

template <Record T>
Json Encode(const T& record) {
    Json json;
    // ForEachMember takes a mutable reference, because Decode fills records through it, so a const
    // record has to be copied first.
    T copy = record;
    ForEachMember(copy, [&](const char* key, auto member) { json[key] = member; });
    return json;
}

Json Encode(const PowerUps& powerUps) {
    Json json = Json::array();
    for (const PowerUpData& powerUp : powerUps)
        json.push_back({{"m_Type", powerUp.m_Type}, {"m_Count", powerUp.m_Count}});
    return json;
}

bool TakeIf(bool isPossible, const Json& json, auto& value) {
    if (isPossible) json.get_to(value);
    return isPossible;
}

// Each is false for a value that is impossible. Every number that is saved is a count or a time.
bool Decode(const Json& json, int& value) { return TakeIf(IsIntIn(json, 0), json, value); }
bool Decode(const Json& json, float& value) { return TakeIf(IsFloatIn(json, 0), json, value); }
bool Decode(const Json& json, bool& value) { return TakeIf(json.is_boolean(), json, value); }
bool Decode(const Json& json, std::string& value) { return TakeIf(json.is_string(), json, value); }

// A member that an older build did not write keeps its default.
bool Decode(const Json& json, Record auto& record) {
    bool isPossible = json.is_object();
    ForEachMember(record, [&](const char* key, auto& member) {
        // An impossible member spoils the record but does not stop the walk: with boostersUsed 3
        // and coinsSpent -5, the 3 is stored and the result is still false.
        if (json.contains(key) && !Decode(json[key], member)) isPossible = false;
    });
    return isPossible;
}

bool Decode(const Json& json, PowerUps& powerUps) {
    if (!json.is_array()) return false;
    for (const Json& item : json) {
        // One bad item refuses the whole list. Type 2 with count -1 passes, type 3 does not. The
        // type is kept as a number, so the enumerators must keep their order, and the bound must
        // follow the last one.
        if (!item.contains("m_Type") || !IsIntIn(item["m_Type"], 0, static_cast<int>(PowerUpType::extra_box)) ||
            !item.contains("m_Count") || !IsIntIn(item["m_Count"], PowerUpData::c_NeverOwned)) {
            return false;
        }
        powerUps.emplace_back(item["m_Type"].get<PowerUpType>(), item["m_Count"].get<int>());
    }
    return true;
}

auto VisitField(auto& gameData, const Raw::Field& field, auto visit) {
    return std::visit([&](auto member) { return visit(gameData.*member); }, field.member);
}

}  // namespace

bool IsSound(std::string_view key, std::string_view type, const Json& value) {
    const Raw::Field* field = Raw::FindField(key);
    if (!field) return true;
    Raw::GameData trial;
    return VisitField(trial, *field,
                      [&](auto& member) { return type == TypeName(member) && Decode(value, member); });
}

Raw::GameData Read(const EntryFile& file) {
    Raw::GameData gameData;
    for (const Raw::Field& field : Raw::c_Fields) {
        VisitField(gameData, field, [&](auto& member) {
            const Json* value = file.Find(field.name, TypeName(member));
            // Decode can fail half way through a record or a list, so it works on a copy and the
            // default stays whole.
            auto decoded = member;
            if (value && Decode(*value, decoded)) member = std::move(decoded);
        });
    }
    return gameData;
}

void Write(const Raw::GameData& gameData, EntryFile& file) {
    for (const Raw::Field& field : Raw::c_Fields) {
        VisitField(gameData, field,
                   [&](const auto& member) { file.Set(field.name, TypeName(member), Encode(member)); });
    }
}

}  // namespace Velmora::Core::SaveFormat

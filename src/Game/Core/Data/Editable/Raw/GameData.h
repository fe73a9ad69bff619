// Everything that is saved about the player. A field's name is also its key in the save file and in the views.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Game/Core/Data/PlayerActionsData.h"
#include "Game/Core/Data/PowerUpData.h"
#include "Game/Core/Data/SettingsData.h"

namespace Velmora::Core::Data::Editable::Raw {

struct GameData {
    SettingsData settings;
    // In seconds.
    float playTime = 0;
    // The next battle, from 0; the player sees it one higher.
    int level = 0;
    int attemptNumber = 0;
    int softCurrency = 300;
    int hardCurrency = 0;
    std::string version;
    Data::PlayerActionsData playerActionsData;
    std::vector<PowerUpData> powerUpData;
    // The free refills of lives as earlier versions kept them; the game now keeps them beside the lives and reads
    // this only while it has none of its own.
    int freeLivesLeft = 0;
    // The range's own, as the battle's above, so that neither mode moves the other on. A save from before the range
    // kept its own opens the range at its first level.
    int shooterLevel = 0;
    int shooterAttemptNumber = 0;

    bool operator==(const GameData&) const = default;
};

struct Field {
    std::string_view name;
    std::variant<int GameData::*, float GameData::*, std::string GameData::*, SettingsData GameData::*,
                 Data::PlayerActionsData GameData::*, std::vector<PowerUpData> GameData::*>
        member;
};

inline constexpr Field c_Fields[] = {
    {"settings", &GameData::settings},
    {"playTime", &GameData::playTime},
    {"level", &GameData::level},
    {"attemptNumber", &GameData::attemptNumber},
    {"softCurrency", &GameData::softCurrency},
    {"hardCurrency", &GameData::hardCurrency},
    {"version", &GameData::version},
    {"playerActionsData", &GameData::playerActionsData},
    {"powerUpData", &GameData::powerUpData},
    {"freeLivesLeft", &GameData::freeLivesLeft},
    {"shooterLevel", &GameData::shooterLevel},
    {"shooterAttemptNumber", &GameData::shooterAttemptNumber},
};

// Null when the record has no field of that name.
constexpr const Field* FindField(std::string_view name) {
    for (const Field& field : c_Fields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

}  // namespace Velmora::Core::Data::Editable::Raw

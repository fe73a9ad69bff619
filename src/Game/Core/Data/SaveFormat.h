// How the fields of the save data are written as the entries of a file, and which values are possible.
#pragma once

#include "Engine/Storage/EntryFile.h"
#include "Game/Core/Data/Editable/Raw/GameData.h"

namespace Velmora::Core::SaveFormat {

// True also for a key that names no field.
bool IsSound(std::string_view key, std::string_view type, const Json& value);

// A field without a sound entry has its default.
Data::Editable::Raw::GameData Read(const EntryFile& file);
void Write(const Data::Editable::Raw::GameData& gameData, EntryFile& file);

}  // namespace Velmora::Core::SaveFormat

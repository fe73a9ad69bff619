/*
 * Resolves field names for the typed templates in the header, and throws where a lookup finds
 * nothing.
 */
#include "Game/Core/Data/GameData.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Velmora::Core::Data {

const Editable::Raw::Field& GameData::FieldOf(std::string_view fieldName) {
    const auto* field = Editable::Raw::FindField(fieldName);
    if (!field) throw std::invalid_argument(fmt::format("Field '{}' does not exist in PlayerData.", fieldName));
    return *field;
}

std::any& GameData::CallbackOf(std::string_view fieldName) {
    const auto entry = callbacks.find(fieldName);
    // Editable::GameData enters every field in its constructor; looking up with find keeps an
    // unknown name from adding one.
    if (entry == callbacks.end()) throw std::invalid_argument(fmt::format("Field '{}' does not exist.", fieldName));
    return entry->second;
}

}  // namespace Velmora::Core::Data

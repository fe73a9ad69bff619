/*
 * Builds a map from the listed colours at the first lookup and answers from it afterwards, so
 * later changes to the list have no effect.
 */
#include "Game/Pelloran/Core/LinkColorsSO.h"

#include <stdexcept>

Color LinkColorsSO::GetLinkColor(ItemColor itemColor) const {
    if (!m_LinkColors) Initialize();
    const auto found = m_LinkColors->find(itemColor);
    return found != m_LinkColors->end() ? found->second : c_White;
}

void LinkColorsSO::Initialize() const {
    std::map<ItemColor, Color> colors;
    for (const LinkColorData& data : m_LinkColorData) {
        if (!colors.emplace(data.m_ItemColor, data.m_LinkColor).second) {
            throw std::invalid_argument("The link colour '" + data.name + "' is listed twice");
        }
    }
    // Set only after the whole list has passed, so a lookup after a throw tries again.
    m_LinkColors = std::move(colors);
}

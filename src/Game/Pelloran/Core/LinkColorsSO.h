// The colour in which each colour of squad is shown: on the link's line and in its splashes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Color.h"
#include "Game/Pelloran/GridItems/GridItem.h"

class LinkColorsSO {
public:
    struct LinkColorData {
        std::string name;
        ItemColor m_ItemColor = ItemColor::NA;
        Color m_LinkColor;
    };

    // White for a colour that is not listed. Throws std::invalid_argument when one is listed twice.
    Color GetLinkColor(ItemColor itemColor) const;

    std::vector<LinkColorData> m_LinkColorData;

private:
    void Initialize() const;

    mutable std::optional<std::map<ItemColor, Color>> m_LinkColors;
};

// The templates that all battle levels share: what stands on the board, and what the pool lends to a siege.
#pragma once

#include <map>
#include <memory>

#include "Game/Core/Pooling/PoolScript.h"
#include "Game/Pelloran/GridItems/CharacterPlayer.h"
#include "Game/Pelloran/GridItems/GateColorChange.h"
#include "Scenes/Battle/BattleLevel.h"

struct BattleTemplates {
    // Gives the pool the entries that the battle needs.
    explicit BattleTemplates(PoolScript& pool);

    TemplateOf<GridItem> For(const BoardPiece& piece) const;

    std::shared_ptr<const LinkColorsSO> colors;
    std::map<ItemColor, TemplateOf<Character>> squads;
    TemplateOf<CharacterPlayer> commander;
    TemplateOf<GateColorChange> gem;
    TemplateOf<GridItem> boulder;
    TemplateOf<GridCell> cell;
    Template blast;
};

// The base of whatever stands in a cell of the board: a squad, the commander, a gate, a gem or an obstacle.
#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"

// Only squads have a colour; everything else reads as NA.
enum class ItemColor { NA, red, green, blue, orange };

class GridItem : public Component {
public:
    // Its look while its cell is part of the link being drawn.
    virtual void SetSelected(bool /*isSelected*/) {}
    // Its look once that link has been released.
    virtual void LinkEnd() {}

protected:
    GridItem() = default;

    // How long an item takes to swell when selected and to settle afterwards, and one beat of its pulse.
    static constexpr float c_SwellDuration = 0.35f;
    static constexpr float c_BeatDuration = 0.5f;
    static constexpr float c_BeatScale = 1.2f;

    // Ends the tweens of `node` and eases it back to its own size.
    void Settle(SceneObject& node);
};

using GridItems = std::vector<Ref<GridItem>>;

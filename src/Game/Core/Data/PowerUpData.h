// How many of one power-up the player owns.
#pragma once

enum class PowerUpType { extra_slot, can_picker, extra_box };

struct PowerUpData {
    // The count of a power-up that was never unlocked or bought.
    static constexpr int c_NeverOwned = -1;

    PowerUpData() = default;
    PowerUpData(PowerUpType powerUpType, int powerUpCount) : m_Type(powerUpType), m_Count(powerUpCount) {}

    bool operator==(const PowerUpData&) const = default;

    PowerUpType m_Type = PowerUpType::extra_slot;
    int m_Count = 0;
};

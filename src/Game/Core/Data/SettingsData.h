// The player's three switches.
#pragma once

namespace Velmora::Core {

struct SettingsData {
    bool hapticsEnabled = true;
    bool soundEnabled = true;
    bool musicEnabled = true;

    bool operator==(const SettingsData&) const = default;
};

}  // namespace Velmora::Core

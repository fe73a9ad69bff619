#include "Game/SDKs/DeviceIdentifier.h"

#include <random>

#include "Engine/Scene/Log.h"
#include "Engine/Storage/Preferences.h"

namespace Velmora::Core {

std::string DeviceIdentifier() {
    constexpr const char* c_Key = "VMR.DeviceIdentifier";
    std::string identifier = Preferences::GetString(c_Key);
    if (!identifier.empty()) return identifier;

    // Not the game's random stream: a first start must play the same game as any other with its seed.
    std::random_device entropy;
    identifier = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    Preferences::SetString(c_Key, identifier);
    Guarded("Could not save the device identifier", Preferences::Save);
    return identifier;
}

}  // namespace Velmora::Core

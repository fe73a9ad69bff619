// What a run needs from the machine that it is on.
#pragma once

#include "Engine/Runtime.h"

namespace Device {

// The assets beside the executable, a seed from the clock and the system's way to open a URL; the data folder is
// left open. Throws std::runtime_error, with a line for the player, when the assets are missing.
RuntimeSettings Settings();

// Makes the user's folder for this application if need be. Throws std::runtime_error when it cannot.
std::filesystem::path DataFolder(const std::string& publisher, const std::string& application);

}  // namespace Device

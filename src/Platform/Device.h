// What a run needs from the machine that it is on.
#pragma once

#include "Engine/Runtime.h"

namespace Device {

// The assets beside the executable, a seed from the clock and the system's way to open a URL; the data folder is
// left open. Throws std::runtime_error, with a line for the player, when the assets are missing.
RuntimeSettings Settings();

// The user's folder for this application, made if need be: under XDG_DATA_HOME where that is an absolute path, else
// under ~/.local/share (on Android and other systems, where SDL says). One that cannot be made is named all the
// same, so that the game plays on and says that it cannot save, as it does in a folder that cannot be written.
// Throws std::runtime_error only where the user has no home folder at all.
std::filesystem::path DataFolder(const std::string& publisher, const std::string& application);

}  // namespace Device

// What the kits know this installation by. It is drawn at random at the first start and kept in the preferences, so
// it says nothing about the machine. It is never to be written to a log.
#pragma once

#include <string>

namespace Velmora::Core {

std::string DeviceIdentifier();

}  // namespace Velmora::Core

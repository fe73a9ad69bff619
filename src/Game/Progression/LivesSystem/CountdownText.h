// How a remaining time is written for the player.
#pragma once

#include <string>

namespace Velmora::UI {

// "29:59", from an hour up "01:30:00", from a day up "1.02:03:04"; never less than "00:00". With `simpleHours`,
// more than an hour reads ">2 hr".
std::string CountdownText(double seconds, bool simpleHours);

}  // namespace Velmora::UI

// How a remaining time is written for the player.
#pragma once

#include <string>

namespace Velmora::UI {

// "29:59", from an hour up "01:30:00", and from a day up the first eight characters of "1.02:03:04", so that
// however long the time, the text is no wider than "01:30:00"; never less than "00:00". With `simpleHours`, more
// than an hour and less than a hundred hours reads ">2 hr".
std::string CountdownText(double seconds, bool simpleHours);

}  // namespace Velmora::UI

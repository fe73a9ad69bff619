// How a remaining time is written for the player.
#pragma once

#include <string>

namespace Velmora::UI {

// "29:59", from an hour up "01:30:00", from a day up "3d 04h", from a hundred days up "365d", and from a thousand
// days up "999d+"; never less than "00:00". With `simpleHours`, more than an hour and less than a hundred hours
// reads ">2 hr". However long the time, the text is no wider than "01:30:00", so that it fits the counter.
std::string CountdownText(double seconds, bool simpleHours);

}  // namespace Velmora::UI

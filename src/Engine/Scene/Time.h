// The clocks of the running game, in seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Time {

inline constexpr float c_PhysicsStep = 0.02f;
inline constexpr double c_LongestFrame = 0.1;

// Game time since the start, and the current frame's share of it.
double Now();
float Delta();

// The same without the time scale. RealNow also counts the part of a long frame that game time leaves out.
double RealNow();
float UnscaledDelta();

uint64_t FrameNumber();
void SetScale(float scale);

// The device's date and time in UTC, in ticks of 100 ns since the start of 1 January of the year 1.
int64_t UtcTicks();
inline constexpr int64_t c_TicksPerSecond = 10'000'000;
// The moment of a date and time read off the device's local clock, with the offset that its time zone had then.
int64_t UtcFromLocalTicks(int64_t localTicks);

// The time since the device started, its sleep included, in ticks: no setting of the date moves it. Two readings
// compare only when BootId was the same for both. Empty where the device has no such clock, or where it reads what
// no boot clock can.
std::optional<int64_t> BootTicks();
// Names the device's current boot, so that a reading of BootTicks stored by an earlier run can be told to be of
// another one. Empty where the device has no boot clock.
std::string BootId();

}  // namespace Time

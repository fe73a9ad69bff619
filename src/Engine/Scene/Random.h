// Uniform random numbers that depend on the seed alone, on every platform.
#pragma once

#include <cstdint>

#include "Engine/Scene/Color.h"
#include "Engine/Scene/Math.h"

class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : m_State(seed) {}

    uint64_t Bits();
    // In [0, 1].
    float Value();
    // In [from, to); `from` when the range is empty.
    int Range(int from, int to);
    // In [from, to].
    float Range(float from, float to) { return Lerp(from, to, Value()); }
    Vec3 InsideUnitSphere();

private:
    uint64_t m_State;
};

// The game's own stream. What only decorates (particles, idle poses) keeps a stream of its own, so that a
// change of looks never changes a game.
namespace Random {

float Value();
int Range(int from, int to);
float Range(float from, float to);
Vec3 InsideUnitSphere();
// An opaque colour whose hue, saturation and value are each uniform.
Color AnyColor();

}  // namespace Random

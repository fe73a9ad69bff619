/*
 * Derives every number from one 64-bit state that each call to Bits moves on, so the order and
 * count of draws matter as much as the seed. The Random functions share the current runtime's
 * stream.
 */
#include "Engine/Scene/Random.h"

#include "Engine/Runtime.h"

// SplitMix64.
uint64_t RandomStream::Bits() {
    uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// The 24 bits kept fit a float exactly, and dividing by their largest value makes 1 reachable.
float RandomStream::Value() { return static_cast<float>(Bits() >> 40) / 0xFFFFFF; }

int RandomStream::Range(int from, int to) {
    if (to <= from) return from;
    // Widened first, since the span of two ints can overflow an int. Range(-2, 3) has width 5, so
    // remainders 0 to 4 give -2 to 2.
    const auto width = static_cast<uint64_t>(int64_t{to} - from);
    return static_cast<int>(from + static_cast<int64_t>(Bits() % width));
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        // Points in the cube but outside the sphere are redrawn, which keeps the density even but
        // makes the number of draws vary.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

float Random::Value() { return Runtime::Current().Dice().Value(); }
int Random::Range(int from, int to) { return Runtime::Current().Dice().Range(from, to); }
float Random::Range(float from, float to) { return Runtime::Current().Dice().Range(from, to); }
Vec3 Random::InsideUnitSphere() { return Runtime::Current().Dice().InsideUnitSphere(); }

Color Random::AnyColor() {
    // Braces fix the order of the draws from left to right; function arguments would leave it to
    // the compiler.
    const Vec3 hsv{Value(), Value(), Value()};
    return Color::FromHsv(hsv.x, hsv.y, hsv.z);
}

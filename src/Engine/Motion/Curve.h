// A value over time, drawn through keys.
#pragma once

#include <cstddef>
#include <vector>

// What a curve does before its first key and after its last.
enum class WrapMode { Clamp, Loop, PingPong };

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    // The straight line from (0, 0) to (1, 1).
    Curve() = default;
    // Keys are given in order of time.
    static Curve Linear(std::vector<Key> keys, WrapMode wrap = WrapMode::Clamp);
    // Comes to rest at both ends and wherever it turns, and never overshoots a key.
    static Curve Smooth(std::vector<Key> keys, WrapMode wrap = WrapMode::Clamp);
    static Curve Constant(float value) { return Linear({{0, value}}); }

    float Evaluate(float time) const;

private:
    float Wrapped(float time) const;
    float SlopeAt(size_t key) const;

    std::vector<Key> m_Keys{{0, 0}, {1, 1}};
    WrapMode m_Wrap = WrapMode::Clamp;
    bool m_IsSmooth = false;
};

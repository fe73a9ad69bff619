/*
 * Evaluate wraps the time according to the mode, finds the keys on either side and blends their
 * values; a smooth curve also bends towards slopes derived from the neighbouring keys.
 */
#include "Engine/Motion/Curve.h"

#include <stdexcept>

#include "Engine/Scene/Math.h"

Curve Curve::Linear(std::vector<Key> keys, WrapMode wrap) {
    // Evaluate and Wrapped read the first and last key unchecked, so there has to be one.
    if (keys.empty()) throw std::invalid_argument("A curve needs a key");
    Curve curve;
    curve.m_Keys = std::move(keys);
    curve.m_Wrap = wrap;
    return curve;
}

Curve Curve::Smooth(std::vector<Key> keys, WrapMode wrap) {
    Curve curve = Linear(std::move(keys), wrap);
    curve.m_IsSmooth = true;
    return curve;
}

float Curve::Evaluate(float time) const {
    time = Wrapped(time);
    // The key found is strictly later than the time, so the span is above zero.
    const auto after = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (after == m_Keys.begin()) return m_Keys.front().value;
    if (after == m_Keys.end()) return m_Keys.back().value;

    const auto index = static_cast<size_t>(after - m_Keys.begin());
    const Key& before = m_Keys[index - 1];
    const float span = after->time - before.time;
    const float t = (time - before.time) / span;
    if (!m_IsSmooth) return Lerp(before.value, after->value, t);

    // A cubic Hermite segment.
    const float bend = t * (1 - t) * ((1 - t) * SlopeAt(index - 1) - t * SlopeAt(index)) * span;
    // SmoothStep alone is flat at both keys. The bend brings in their slopes and is 0 at t = 0 and
    // t = 1, so the keys are still met.
    return Lerp(before.value, after->value, SmoothStep(t)) + bend;
}

float Curve::Wrapped(float time) const {
    const float start = m_Keys.front().time;
    const float length = m_Keys.back().time - start;
    if (m_Wrap == WrapMode::Clamp || length <= 0) return time;
    // The end itself maps to the start: with keys from 0 to 2, a time of 2 gives 0.
    if (m_Wrap == WrapMode::Loop) return start + glm::mod(time - start, length);
    // With keys from 0 to 2, a time of 3 gives 2 - |3 - 2| = 1, on the way back.
    return start + length - std::abs(glm::mod(time - start, 2 * length) - length);
}

float Curve::SlopeAt(size_t key) const {
    if (key == 0 || key + 1 == m_Keys.size()) return 0;
    const auto slopeFrom = [this](size_t i) {
        return (m_Keys[i + 1].value - m_Keys[i].value) / (m_Keys[i + 1].time - m_Keys[i].time);
    };
    const float in = slopeFrom(key - 1);
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5, while a turn or a flat side gives 0.
    const float out = slopeFrom(key);
    // The harmonic mean stays small enough to keep both segments between their keys.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}
